/*
 * Builds the material library from the built-in materials plus every .tsv table in a user folder,
 * and remembers which file each user material came from. read() runs on construction and on every
 * reload, building a fresh library, swapping it in and queueing problems not yet reported;
 * takeProblems() hands those out and marks them as said. addFile and addTable check a table
 * against a copy of the current library before copying it into the folder under a free name, then
 * reload, which emits changed(). remove deletes a user material's file and reloads.
 */
#include "session/MaterialStore.h"

#include "catalog/CoreCatalog.h"
#include "catalog/MaterialFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace torvik {

namespace {

const QString kSuffix = QStringLiteral("tsv");

// Paths in problems use the platform's separators, as the user sees them.
std::string Shown(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

UserMaterialProblem Problem(UserMaterialProblem::Kind kind, const QString& path,
                            std::string detail = {}) {
    UserMaterialProblem problem;
    problem.kind = kind;
    problem.file = Shown(path);
    problem.detail = std::move(detail);
    return problem;
}

// A file's table, or why there is none.
struct ReadOutcome {
    std::optional<PermeabilityTable> table;
    std::optional<UserMaterialProblem> problem;
};

// The file's complete base name goes to the parser with the text, as store() passes its base name.
ReadOutcome ReadTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, Problem(UserMaterialProblem::Kind::Unreadable, path,
                                      file.errorString().toStdString())};
    }
    const QByteArray text = file.readAll();
    auto read = ReadPermeabilityFile(std::string_view(text.constData(), text.size()),
                                     QFileInfo(path).completeBaseName().toStdString());
    if (!read) {
        UserMaterialProblem problem =
            Problem(UserMaterialProblem::Kind::Invalid, path, read.error().message);
        // The parser's line number is kept so a report can point into the file.
        problem.line = read.error().line;
        return {std::nullopt, problem};
    }
    return {std::move(read).value(), std::nullopt};
}

// Adds the table, or says why the library would not take it; `files` names the file of each
// user material taken so far.
std::optional<UserMaterialProblem> Offer(MaterialLibrary& library, PermeabilityTable table,
                                         const QString& path, const CoreCatalog& catalog,
                                         const std::map<MaterialKey, QString>& files) {
    // Key and core are read before the table is moved into the library; the core is needed for an
    // UnknownCore report.
    const MaterialKey key = table.key();
    const std::optional<MeasuredCore> core = table.core;
    using Kind = UserMaterialProblem::Kind;
    std::optional<UserMaterialProblem> problem;
    switch (AddUserMaterial(library, std::move(table), catalog)) {
    case UserMaterialVerdict::Added:
        return std::nullopt;
    case UserMaterialVerdict::BuiltInKey:
        problem = Problem(Kind::BuiltInKey, path);
        break;
    case UserMaterialVerdict::KeyTaken: {
        const auto other = files.find(key);
        // Names the file holding the key when it is listed in `files`, otherwise the detail stays
        // empty.
        problem = Problem(Kind::KeyTaken, path, other != files.end() ? Shown(other->second) : "");
        break;
    }
    case UserMaterialVerdict::UnknownCore:
        problem = Problem(Kind::UnknownCore, path);
        // A table without a core reports a default MeasuredCore.
        problem->core = core.value_or(MeasuredCore{});
        break;
    }
    // Every refusal carries the table's key.
    problem->key = key;
    return problem;
}

} // namespace

// The "materials" subfolder of the program's writable application-data location.
QString MaterialStore::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/materials");
}

MaterialStore::MaterialStore(const CoreCatalog& catalog, QString folder, QObject* parent)
    : QObject(parent)
    , catalog_(catalog)
    , folder_(std::move(folder)) {
    // Reads at once, so the library is ready when construction ends; no changed() is emitted here.
    read();
}

QString MaterialStore::fileOf(const MaterialKey& key) const {
    // An empty path for built-in or unknown keys, which remove() treats as not the user's.
    const auto found = files_.find(key);
    return found != files_.end() ? found->second : QString();
}

void MaterialStore::read() {
    // A new library each time, swapped in only after the whole folder is read, so nothing sees a
    // half-filled one.
    auto library = std::make_shared<MaterialLibrary>(BuiltInMaterials());
    files_.clear();
    // In the order of their names, so that of two files with one key the same one always wins.
    // Unreadable files are listed as well, to be reported.
    const QDir dir(folder_);
    for (const QString& name :
         dir.entryList({QStringLiteral("*.") + kSuffix}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        ReadOutcome outcome = ReadTable(path);
        if (!outcome.problem) {
            const MaterialKey key = outcome.table->key();
            outcome.problem = Offer(*library, std::move(*outcome.table), path, catalog_, files_);
            if (!outcome.problem) {
                files_.emplace(key, path);
            }
        }
        // A problem equal to one already queued or already said is not queued again, so reloads do
        // not repeat reports.
        if (outcome.problem &&
            std::find(said_.begin(), said_.end(), *outcome.problem) == said_.end() &&
            std::find(pending_.begin(), pending_.end(), *outcome.problem) == pending_.end()) {
            pending_.push_back(*outcome.problem);
        }
    }
    library_ = std::move(library);
}

void MaterialStore::reload() {
    read();
    emit changed();
}

std::optional<UserMaterialProblem> MaterialStore::addFile(const QString& path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        return Problem(UserMaterialProblem::Kind::Unreadable, path,
                       source.errorString().toStdString());
    }
    // The user's own path is shown in problems, and where the copy lands is not reported back.
    return store(source.readAll(), QFileInfo(path).completeBaseName(), path, nullptr);
}

std::optional<UserMaterialProblem>
MaterialStore::addTable(const std::string& fileText, const QString& baseName, QString* written) {
    // Problems name the file the table would get in the folder.
    return store(QByteArray::fromStdString(fileText), baseName,
                 QDir(folder_).filePath(baseName + QLatin1Char('.') + kSuffix), written);
}

std::optional<UserMaterialProblem> MaterialStore::store(const QByteArray& bytes,
                                                        const QString& baseName,
                                                        const QString& shownAs, QString* written) {
    auto read = ReadPermeabilityFile(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                     baseName.toStdString());
    if (!read) {
        UserMaterialProblem problem =
            Problem(UserMaterialProblem::Kind::Invalid, shownAs, read.error().message);
        problem.line = read.error().line;
        return problem;
    }
    // Tried on a copy of the library: a table the folder would refuse is not written into it.
    MaterialLibrary trial = *library_;
    // files_ is passed so a KeyTaken refusal can name the file that holds the key.
    if (auto problem = Offer(trial, std::move(read).value(), shownAs, catalog_, files_)) {
        return problem;
    }
    const QDir dir(folder_);
    // Creates the folder and any missing parents.
    if (!dir.mkpath(QStringLiteral("."))) {
        return Problem(UserMaterialProblem::Kind::NotWritten, folder_,
                       QStringLiteral("cannot create the folder").toStdString());
    }
    // Never over another material's file: "name-2.tsv" and on where "name.tsv" is there.
    QString target = dir.filePath(baseName + QLatin1Char('.') + kSuffix);
    // Example: with "name.tsv" and "name-2.tsv" present, the copy becomes "name-3.tsv".
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = dir.filePath(baseName + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') +
                              kSuffix);
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no partial file.
    QSaveFile copy(target);
    // A short write counts as a failure too.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit()) {
        return Problem(UserMaterialProblem::Kind::NotWritten, target,
                       copy.errorString().toStdString());
    }
    if (written != nullptr) {
        *written = target;
    }
    // The whole folder is read again, so the new file enters the library through read() like the
    // others.
    reload();
    return std::nullopt;
}

std::optional<UserMaterialProblem> MaterialStore::remove(const MaterialKey& key) {
    const QString path = fileOf(key);
    if (path.isEmpty()) {
        UserMaterialProblem problem =
            Problem(UserMaterialProblem::Kind::NotRemoved, QString(), "not one of the user's");
        problem.key = key;
        return problem;
    }
    QFile file(path);
    if (!file.remove()) {
        UserMaterialProblem problem =
            Problem(UserMaterialProblem::Kind::NotRemoved, path, file.errorString().toStdString());
        problem.key = key;
        return problem;
    }
    reload();
    return std::nullopt;
}

std::vector<UserMaterialProblem> MaterialStore::takeProblems() {
    // Empties the queue and adds what it held to the said list, so read() will not queue those
    // again.
    std::vector<UserMaterialProblem> taken = std::exchange(pending_, {});
    said_.insert(said_.end(), taken.begin(), taken.end());
    return taken;
}

} // namespace torvik
