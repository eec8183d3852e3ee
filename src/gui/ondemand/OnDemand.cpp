#include "ondemand/OnDemand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <dlfcn.h>

#include <optional>

namespace torvik {

namespace {

std::optional<OnDemandParts>& Provided() {
    static std::optional<OnDemandParts> parts;
    return parts;
}

QString& LoadError() {
    static QString error;
    return error;
}

// The module installed beside the program (its place relative to the program's folder is set at
// build time). A program run from the build tree loads the module built there instead; an
// installed one never looks there, so that a missing module cannot be stood in for by a file
// someone left at the build's path.
QString ModulePath() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString buildTree = QString::fromUtf8(TORVIK_BUILD_TREE);
    if (programFolder == buildTree || programFolder.startsWith(buildTree + QLatin1Char('/'))) {
        return QString::fromUtf8(TORVIK_ONDEMAND_BUILT);
    }
    return QDir(programFolder).filePath(QString::fromUtf8(TORVIK_ONDEMAND_INSTALLED));
}

} // namespace

void ProvideOnDemandParts(const OnDemandParts& parts) {
    Provided() = parts;
}

const OnDemandParts* OnDemand() {
    static bool tried = false;
    if (!Provided() && !tried) {
        tried = true;
        const QString path = ModulePath();
        // Kept loaded until the program ends: the windows it creates live as long. Its code
        // hands over its parts as it is loaded.
        if (dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL) == nullptr) {
            LoadError() = QString::fromLocal8Bit(dlerror());
        } else if (!Provided()) {
            LoadError() = QDir::toNativeSeparators(path);
        }
    }
    return Provided() ? &*Provided() : nullptr;
}

QString OnDemandError() {
    return LoadError();
}

} // namespace torvik
