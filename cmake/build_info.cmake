# Stamps where the build came from into OUTPUT, for the debug console's General tab: the profile, the branch, and the
# commit with its subject, a line each. Run it in the source folder.
function(ask_git variable)
    execute_process(COMMAND git ${ARGN} OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(${variable} "${answer}" PARENT_SCOPE)
endfunction()

ask_git(branch rev-parse --abbrev-ref HEAD)
ask_git(commit log -1 "--format=%h %s")
file(WRITE ${OUTPUT} "production\n${branch}\n${commit}")
