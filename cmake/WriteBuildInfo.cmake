# Run with -P at every build. What it writes is content, read at run time, so a new commit recompiles nothing.

function(ask_git variable fallback)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
        OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(answer "${fallback}")
    endif()
    set(${variable} "${answer}" PARENT_SCOPE)
endfunction()

ask_git(number 1 rev-list --count HEAD)
ask_git(revision "" rev-parse --short HEAD)
string(TIMESTAMP today "%Y-%m-%d" UTC)
set(development False)
set(retail True)
if(SANITIZE OR BUILD_TYPE STREQUAL Debug)
    set(development True)
    set(retail False)
endif()

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "[BuildInfo]
AppVersion: ${VERSION}
BuildNumber: ${number}
Revision: ${revision}
BuildDate: ${today}
IsRetail: ${retail}
IsEngineDevelopment: ${development}
CompanyName: Quenmoor
ProductName: Kestrava
")
