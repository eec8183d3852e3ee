// The program's version record: what the About box and the splash window show.
#pragma once

#include <string_view>

namespace torvik {

inline constexpr int kVersionMajor = TORVIK_VERSION_MAJOR;
inline constexpr int kVersionMinor = TORVIK_VERSION_MINOR;
inline constexpr int kVersionRevision = TORVIK_VERSION_PATCH;
// "1.3.0": the project version of the build, the only place the version is written.
inline constexpr std::string_view kVersion = TORVIK_VERSION;

inline constexpr std::string_view kProductName = "Torvik";
inline constexpr std::string_view kFileDescription = "Spulenberechnung";
inline constexpr std::string_view kComments = "for Linux and other Qt desktops";
inline constexpr std::string_view kLegalNotice = "© 2026 the Torvik developers";
inline constexpr std::string_view kCompany = "Torvik";
// Where the source is kept (the package's homepage and its copyright file name it too), and the
// text of the licence, GPL-3.0-or-later: the package's copyright file names it at Debian's place
// for it, which every Debian system has.
inline constexpr std::string_view kSourceUrl = "https://github.com/torvik/torvik";
inline constexpr std::string_view kLicenceText = "/usr/share/common-licenses/GPL-3";

} // namespace torvik
