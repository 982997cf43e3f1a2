# The programs that are killed are those of this build; strace kills them at a chosen system call.
find_program(STRACE strace REQUIRED)
list(APPEND libraries PkgConfig::LOCALSERVER PkgConfig::CURL)
add_dependencies(${program} emberkeep-drive emberkeep-server)
target_compile_definitions(${program} PRIVATE DRIVE_PROGRAM="$<TARGET_FILE:emberkeep-drive>"
                                              SERVER_PROGRAM="$<TARGET_FILE:emberkeep-server>" STRACE_PROGRAM="${STRACE}")
