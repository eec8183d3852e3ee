# cmake -DPROGRAM=<torvik> -P terminal.cmake: runs the program as a user would on a terminal with
# no display at all and checks its answers and exit codes.
set(no_display env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

execute_process(COMMAND ${no_display} ${PROGRAM} --version
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT code EQUAL 0 OR NOT out MATCHES "^Torvik [0-9]+\\.[0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "--version: exit ${code}, output '${out}', errors '${err}'")
endif()

execute_process(COMMAND ${no_display} ${PROGRAM} --help
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT code EQUAL 0 OR NOT out MATCHES "--language <language>" OR NOT out MATCHES "Manuals \\(PDF\\): ")
    message(FATAL_ERROR "--help: exit ${code}, output '${out}', errors '${err}'")
endif()

execute_process(COMMAND ${no_display} ${PROGRAM} --no-such-option
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT code EQUAL 2 OR NOT err MATCHES "no-such-option" OR NOT out STREQUAL "")
    message(FATAL_ERROR "--no-such-option: exit ${code}, output '${out}', errors '${err}'")
endif()
# An unknown language wins over --help: the program says so and ends with 2, printing no help.
execute_process(COMMAND ${no_display} ${PROGRAM} --help --language klingon
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT code EQUAL 2 OR NOT err MATCHES "unknown language 'klingon'" OR NOT out STREQUAL "")
    message(FATAL_ERROR "--help --language klingon: exit ${code}, output '${out}', errors '${err}'")
endif()
message(STATUS "the program answers on a terminal without a display")
