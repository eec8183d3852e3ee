# The data files under data/ compiled into torvik_core. The readers of the data files form the
# small library torvik_data; the table generator links it, so that the build reads each file with
# exactly the code that the program uses at run time, and fails with FILE:LINE on a bad file.

# The catalog families in the order of the main window's tabs.
set(TORVIK_CATALOG_FILES
    ${PROJECT_SOURCE_DIR}/data/catalog/ferrite-ft.tsv
    ${PROJECT_SOURCE_DIR}/data/catalog/iron-powder.tsv
    ${PROJECT_SOURCE_DIR}/data/catalog/ferroxcube.tsv
    ${PROJECT_SOURCE_DIR}/data/catalog/siferrit.tsv
    ${PROJECT_SOURCE_DIR}/data/catalog/we-ferrite.tsv
)
# The ferrites with complex-permeability data, in the order of the impedance window's material
# list: Fair-Rite, TDK, Ferroxcube.
set(TORVIK_PERMEABILITY_FILES
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-15.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-20.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-31.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-43.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-44.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-46.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-51.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-52.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-61.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-67.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-68.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-73.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-75.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-76.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-77.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-78.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-79.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-80.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-97.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/fair-rite-98.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/tdk-K1.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/tdk-M33.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/tdk-N27.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/tdk-N30.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/tdk-N45.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/tdk-N87.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/tdk-T38.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/tdk-T46.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/ferroxcube-3C90.tsv
    ${PROJECT_SOURCE_DIR}/data/materials/permeability/ferroxcube-3C94.tsv
)
set(TORVIK_DC_BIAS_FILE ${PROJECT_SOURCE_DIR}/data/materials/iron-powder-dc-bias.tsv)
set(TORVIK_SATURATION_FILE ${PROJECT_SOURCE_DIR}/data/materials/saturation.tsv)
set(TORVIK_STRINGS_FILE ${PROJECT_SOURCE_DIR}/data/strings.tsv)

# The manuals, from the string table's [languages]: each PDF once, as NAME:KEY with the first
# language that names it (its pictures are taken in that language). The PDF is written from
# docs/manual/NAME.html.
set(TORVIK_MANUALS)
set(manual_names)
set(in_languages FALSE)
set(header_seen FALSE)
file(STRINGS ${TORVIK_STRINGS_FILE} string_lines ENCODING UTF-8)
foreach(line IN LISTS string_lines)
    if(line MATCHES "^\\[")
        set(in_languages FALSE)
        if(line STREQUAL "[languages]")
            set(in_languages TRUE)
            set(header_seen FALSE)
        endif()
    elseif(in_languages AND NOT line STREQUAL "" AND NOT line MATCHES "^#")
        if(NOT header_seen)
            set(header_seen TRUE)
        else()
            string(REPLACE "\t" ";" cells "${line}")
            list(GET cells 0 language_key)
            list(GET cells 3 manual_file)
            string(REGEX REPLACE "\\.pdf$" "" manual_name "${manual_file}")
            if(NOT manual_name IN_LIST manual_names)
                list(APPEND manual_names ${manual_name})
                list(APPEND TORVIK_MANUALS "${manual_name}:${language_key}")
            endif()
        endif()
    endif()
endforeach()
# A new language or manual in the table configures the build anew.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TORVIK_STRINGS_FILE})

add_executable(torvik_tablegen ${PROJECT_SOURCE_DIR}/tools/tablegen.cpp)
target_link_libraries(torvik_tablegen PRIVATE torvik_data)

set(generated ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${generated})
# The sanitizer build runs the generator instrumented too; a leak report must not fail the build.
set(run_generator ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:torvik_tablegen>)
add_custom_command(
    OUTPUT ${generated}/BuiltInFamilies.cpp
    COMMAND ${run_generator} catalog ${generated}/BuiltInFamilies.cpp ${TORVIK_CATALOG_FILES}
    DEPENDS torvik_tablegen ${TORVIK_CATALOG_FILES}
    COMMENT "Generating the catalog tables"
    VERBATIM)
file(MAKE_DIRECTORY ${generated}/text)
add_custom_command(
    OUTPUT ${generated}/StringTableData.cpp ${generated}/text/TextKeys.h
    COMMAND ${run_generator} strings ${generated}/StringTableData.cpp ${generated}/text/TextKeys.h
            ${TORVIK_STRINGS_FILE}
    DEPENDS torvik_tablegen ${TORVIK_STRINGS_FILE}
    COMMENT "Generating the string table"
    VERBATIM)
add_custom_command(
    OUTPUT ${generated}/BuiltInMaterials.cpp
    COMMAND ${run_generator} materials ${generated}/BuiltInMaterials.cpp ${TORVIK_DC_BIAS_FILE}
            ${TORVIK_SATURATION_FILE} ${TORVIK_PERMEABILITY_FILES}
    DEPENDS torvik_tablegen ${TORVIK_DC_BIAS_FILE} ${TORVIK_SATURATION_FILE}
            ${TORVIK_PERMEABILITY_FILES}
    COMMENT "Generating the material tables"
    VERBATIM)
target_sources(torvik_core PRIVATE ${generated}/BuiltInFamilies.cpp ${generated}/StringTableData.cpp
                                   ${generated}/BuiltInMaterials.cpp ${generated}/text/TextKeys.h)
# The string table's keys (text/TextKeys.h) are a generated header of the core.
target_include_directories(torvik_core PUBLIC ${generated})
