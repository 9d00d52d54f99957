# The options of resotron-calc --help against those the man page and both
# lab guides' command-line pages describe: the same set in all four.
# CALC, MAN, GUIDE_RU, GUIDE_EN.
function(options_of text out)
    string(REGEX MATCHALL "--[a-z][a-z0-9-]*" found "${text}")
    list(REMOVE_DUPLICATES found)
    list(SORT found)
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CALC} --help OUTPUT_VARIABLE usage RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "resotron-calc --help exited with ${rc}")
endif()
# The usage is what --help prints; it need not name --help itself.
options_of("${usage} --help" expected)
list(LENGTH expected count)
if(count LESS 10)
    message(FATAL_ERROR "too few options in the usage: ${expected}")
endif()

foreach(source MAN GUIDE_RU GUIDE_EN)
    file(READ ${${source}} text)
    # roff writes a minus as \-.
    string(REPLACE "\\-" "-" text "${text}")
    options_of("${text}" described)
    if(NOT described STREQUAL expected)
        set(missing ${expected})
        list(REMOVE_ITEM missing ${described})
        set(extra ${described})
        list(REMOVE_ITEM extra ${expected})
        message(FATAL_ERROR "${source}: not described: ${missing}; not in the usage: ${extra}")
    endif()
endforeach()
