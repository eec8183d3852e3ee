# The program as a desktop application: icons rendered from the logo at build time, the desktop
# entry, the AppStream data, the man page, the install rules (FHS layout under the prefix) and
# the Debian package (cpack -G DEB in the release build).
include(GNUInstallDirs)

set(TORVIK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/torvik)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(desktop_build ${CMAKE_BINARY_DIR}/desktop)

# Icons: the scalable logo and PNG renderings of it, drawn by Qt's SVG module.
set(logo ${PROJECT_SOURCE_DIR}/data/icons/torvik.svg)
set(icon_sizes 16 22 24 32 48 64 128 256)
add_executable(torvik_render_icon tools/render_icon.cpp)
target_link_libraries(torvik_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(icon_pngs)
foreach(size IN LISTS icon_sizes)
    list(APPEND icon_pngs ${desktop_build}/torvik-${size}.png)
endforeach()
# The offscreen platform wants a private runtime folder.
set(render_runtime ${desktop_build}/runtime)
file(MAKE_DIRECTORY ${render_runtime})
file(CHMOD ${render_runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
add_custom_command(
    OUTPUT ${icon_pngs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            XDG_RUNTIME_DIR=${render_runtime} $<TARGET_FILE:torvik_render_icon> ${logo} ${desktop_build} ${icon_sizes}
    DEPENDS torvik_render_icon ${logo}
    COMMENT "Rendering the icons"
    VERBATIM)

# The man page and the Debian changelog carry the version; both are installed compressed
# (without a time stamp, so that a rebuild gives the same bytes).
configure_file(${packaging}/torvik.1.in ${desktop_build}/torvik.1 @ONLY)
configure_file(${packaging}/changelog.in ${desktop_build}/changelog @ONLY)
foreach(name torvik.1 changelog)
    add_custom_command(
        OUTPUT ${desktop_build}/${name}.gz
        COMMAND gzip -9 -n -c ${desktop_build}/${name} > ${desktop_build}/${name}.gz
        DEPENDS ${desktop_build}/${name}
        VERBATIM)
endforeach()
add_custom_target(torvik_desktop_files ALL
    DEPENDS ${icon_pngs} ${desktop_build}/torvik.1.gz ${desktop_build}/changelog.gz)

install(TARGETS torvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The parts the program loads on demand, in a folder of the program's own (private to it, and
# one level below lib/torvik, where the package tools do not take it for a shared library of the
# system's that the dynamic linker's cache should know).
install(TARGETS torvik_ondemand LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/torvik/modules)
# The manuals where the program looks for them: ../share/doc/torvik beside bin/.
foreach(manual IN LISTS TORVIK_MANUALS)
    string(REGEX REPLACE ":.*" "" name ${manual})
    install(FILES ${CMAKE_BINARY_DIR}/src/gui/app/${name}.pdf DESTINATION ${TORVIK_DOC_DIR})
endforeach()
install(FILES ${packaging}/copyright ${desktop_build}/changelog.gz DESTINATION ${TORVIK_DOC_DIR})
install(FILES ${packaging}/torvik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/io.github.torvik.Torvik.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${logo} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS icon_sizes)
    install(FILES ${desktop_build}/torvik-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME torvik.png)
endforeach()
install(FILES ${desktop_build}/torvik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Torvik developers")
set(CPACK_PACKAGE_CONTACT "The Torvik developers <torvik@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "coil calculator for radio amateurs winding on ring cores")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Torvik calculates coils, chokes and transformers wound on toroidal cores.
From built-in catalogs of Amidon ferrite and iron-powder rings, Ferroxcube,
SIFERRIT and Wuerth ferrites it gives the turns for a wanted inductance, the
wire length, the thickest wire that fits in one layer, the inductance and
reactance of a winding, and a check of flux density, core loss and
temperature rise. It also has an impedance and DC-bias window with
calibration from a test winding, a core finder over every catalog, air coils,
and tools for resonant circuits, copper resistance and unit conversion.
The interface speaks German, English, French and Italian.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/torvik/torvik")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links come from dpkg-shlibdeps; what Qt loads as plugins does not
# show there: the platform plugins (X11, Wayland) and the SVG icon engine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pdf-viewer")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
