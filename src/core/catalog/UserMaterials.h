// The user's own material tables beside the makers': each keeps a key of its own, so that a
// lookup by maker and name always finds the same table, and a measured one belongs to the catalog
// core its file names.
#pragma once

#include "catalog/CoreCatalog.h"
#include "catalog/MaterialData.h"

#include <optional>
#include <string>

namespace torvik {

// What became of a user's table offered to a library.
enum class UserMaterialVerdict {
    Added,
    BuiltInKey,  // a maker's table has the key: the maker's stays, the user's is left out
    KeyTaken,    // another of the user's tables has it: the one added first stays
    UnknownCore, // the core the file names is in no catalog
};

struct CatalogCorePlace {
    int family = 0; // in the catalog's order
    int size = 0;   // in the family's list
};

// Where the catalog has the core a table was measured on; nothing for a core it does not have.
std::optional<CatalogCorePlace> FindMeasuredCore(const CoreCatalog& catalog,
                                                 const MeasuredCore& core);

// Adds a user's table to the library's user materials unless the verdict says otherwise.
UserMaterialVerdict AddUserMaterial(MaterialLibrary& library, PermeabilityTable table,
                                    const CoreCatalog& catalog);

// Why a file of the user's materials was left out, or could not be written or deleted. Said to
// the user with the file, so that the file can be found and mended.
struct UserMaterialProblem {
    enum class Kind {
        Unreadable,  // the system's reason in detail
        Invalid,     // the reader's words in detail, at line (0: the file as a whole)
        BuiltInKey,  // key is a maker's table's
        KeyTaken,    // key is given by the file in detail already
        UnknownCore, // core is in no catalog
        NotWritten,  // a copy into the folder failed: the system's reason in detail
        NotRemoved,  // the file could not be deleted: the system's reason in detail
    };
    Kind kind = Kind::Invalid;
    std::string file; // as the user finds it: the full path
    int line = 0;
    std::string detail;
    MaterialKey key;
    MeasuredCore core;
    friend bool operator==(const UserMaterialProblem&, const UserMaterialProblem&) = default;
};

} // namespace torvik
