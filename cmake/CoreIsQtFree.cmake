# Fails the configure step when the pure library picks up Qt through its link interface or its
# include path, so that the rule "the core links no Qt" cannot erode silently.
function(torvik_assert_core_is_qt_free target)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES INCLUDE_DIRECTORIES)
        get_target_property(values ${target} ${property})
        if(values)
            foreach(value IN LISTS values)
                if(value MATCHES "Qt[56]?::|/qt6?/|Qt6")
                    message(FATAL_ERROR "${target} must not depend on Qt (${property}: ${value})")
                endif()
            endforeach()
        endif()
    endforeach()
endfunction()
