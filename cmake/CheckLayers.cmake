# Run as a test (cmake -DSOURCE_DIR=... -P CheckLayers.cmake): fails when a GUI folder includes a
# header from a folder above it. From the top: app; pages, frames and tools (which may use each
# other); printing; dialogs; ondemand (the loader of the on-demand parts); session; i18n and
# widgets. Inside printing, each part includes only
# the parts below it, so that the print paths form no circle. The core cannot name a GUI header
# at all: its include root is src/core.
cmake_minimum_required(VERSION 3.25)

set(above_app app)
set(above_windows ${above_app} pages frames tools)
set(above_printing ${above_windows} printing)
set(above_dialogs ${above_printing} dialogs)
set(above_ondemand ${above_dialogs} ondemand)
set(above_session ${above_ondemand} session)

set(forbidden_for_pages ${above_app})
set(forbidden_for_frames ${above_app})
set(forbidden_for_tools ${above_app})
set(forbidden_for_printing ${above_windows})
set(forbidden_for_dialogs ${above_printing})
set(forbidden_for_ondemand ${above_dialogs})
set(forbidden_for_session ${above_ondemand})
set(forbidden_for_i18n ${above_session})
set(forbidden_for_widgets ${above_session})

set(failures "")
foreach(folder pages frames tools printing dialogs ondemand session i18n widgets)
    file(GLOB sources ${SOURCE_DIR}/src/gui/${folder}/*.h ${SOURCE_DIR}/src/gui/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#include \"[a-z0-9]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([a-z0-9]+)/.*" "\\1" target "${line}")
            if(target IN_LIST forbidden_for_${folder})
                string(APPEND failures "  ${source}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
# The printing parts from the bottom: the job outcome, the printer's queue and the window as a
# document, the print button's picture, the system's printer and print dialog, the File menu's
# entries.
set(printing_order PrintOutcome PrinterQueue WindowDocument Printing SystemPrinting
                   DocumentActions)
file(GLOB sources ${SOURCE_DIR}/src/gui/printing/*.h ${SOURCE_DIR}/src/gui/printing/*.cpp)
foreach(source IN LISTS sources)
    get_filename_component(part ${source} NAME_WE)
    list(FIND printing_order ${part} part_rank)
    if(part_rank LESS 0)
        string(APPEND failures "  ${source}: not in the order of the printing parts\n")
        continue()
    endif()
    file(STRINGS ${source} includes REGEX "^#include \"printing/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"printing/([A-Za-z]+)\\.h\".*" "\\1" target "${line}")
        list(FIND printing_order ${target} target_rank)
        if(NOT target STREQUAL part AND NOT target_rank LESS part_rank)
            string(APPEND failures "  ${source}: ${line}\n")
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "includes that point up the layers:\n${failures}")
endif()
message(STATUS "the GUI folders include only their own layer and those below")
