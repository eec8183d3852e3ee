# Run as a test (cmake -DSOURCE_DIR=... -P CheckLayers.cmake): fails when a GUI folder includes a
# header from a folder above it. From the top: app; pages, frames and tools (which may use each
# other); dialogs; session; i18n and widgets. The core cannot name a GUI header at all: its
# include root is src/core.
cmake_minimum_required(VERSION 3.25)

set(above_app app)
set(above_windows ${above_app} pages frames tools)
set(above_dialogs ${above_windows} dialogs)
set(above_session ${above_dialogs} session)

set(forbidden_for_pages ${above_app})
set(forbidden_for_frames ${above_app})
set(forbidden_for_tools ${above_app})
set(forbidden_for_dialogs ${above_windows})
set(forbidden_for_session ${above_dialogs})
set(forbidden_for_i18n ${above_session})
set(forbidden_for_widgets ${above_session})

set(failures "")
foreach(folder pages frames tools dialogs session i18n widgets)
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
if(failures)
    message(FATAL_ERROR "includes that point up the layers:\n${failures}")
endif()
message(STATUS "the GUI folders include only their own layer and those below")
