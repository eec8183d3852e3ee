// The session's one material library: the makers' tables built into the program and the user's
// own materials, one permeability file each (the format of data/materials/permeability) in a
// folder of the user's data. A file that cannot be read, or whose key is a maker's or another
// file's, is left out and reported once; the other files still load.
//
// A change (a file added, removed, or the folder read again) is signalled with changed(); the
// library handed out before it stays valid for whoever holds its snapshot.
#pragma once

#include "catalog/MaterialData.h"
#include "catalog/UserMaterials.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace torvik {

class CoreCatalog;

class MaterialStore : public QObject {
    Q_OBJECT

public:
    // "materials" in the user's data folder, where the program keeps the user's materials.
    static QString DefaultFolder();

    // Reads the folder at once; a folder that does not exist yet holds no materials.
    MaterialStore(const CoreCatalog& catalog, QString folder, QObject* parent = nullptr);

    const QString& folder() const { return folder_; }
    const MaterialLibrary& library() const { return *library_; }
    // The library as it is now, for whoever must keep using it after a change.
    std::shared_ptr<const MaterialLibrary> snapshot() const { return library_; }
    // The file a user's material was read from; empty for a maker's material or none.
    QString fileOf(const MaterialKey& key) const;

    // Reads the folder again.
    void reload();
    // Copies a permeability file into the folder, under its own name or, where that is taken, a
    // free one beside it, and reads the folder again. Nothing is copied when the library would
    // not take the file: the problem says why, as it does when the copy cannot be written.
    std::optional<UserMaterialProblem> addFile(const QString& path);
    // Writes a table made in the program (a measured material) into the folder as
    // `baseName`.tsv, or under a free name beside it, and reads the folder again; on success
    // `written` holds the file. Nothing is written when the library would not take the table.
    std::optional<UserMaterialProblem>
    addTable(const std::string& fileText, const QString& baseName, QString* written = nullptr);
    // Deletes the file of a user's material and reads the folder again; the problem says why a
    // file could not be deleted (or that the key is no user's material).
    std::optional<UserMaterialProblem> remove(const MaterialKey& key);

    // What reading the folder found wrong and has not been handed out yet: each problem once in
    // the store's life, however often the folder is read again.
    std::vector<UserMaterialProblem> takeProblems();

signals:
    void changed();

private:
    void read();
    // Offers a table read from `text` to a copy of the library and, when it takes it, writes the
    // text into the folder under a free name from `baseName`; `shownAs` names the source in a
    // problem.
    std::optional<UserMaterialProblem> store(const QByteArray& text, const QString& baseName,
                                             const QString& shownAs, QString* written);

    const CoreCatalog& catalog_;
    QString folder_;
    std::shared_ptr<const MaterialLibrary> library_;
    std::map<MaterialKey, QString> files_;
    std::vector<UserMaterialProblem> pending_;
    std::vector<UserMaterialProblem> said_;
};

} // namespace torvik
