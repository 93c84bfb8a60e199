# Staging into the program folder.
#
# verbagora_stage(<target> <source> <name> [KEEP])
#   copies <source> to ${VERBAGORA_STAGE_DIR}/<name> when <target> builds.
#   KEEP marks a file the program itself rewrites (dictionaries, settings,
#   scores): it is staged only while no file of that name, in any letter
#   case, exists in the folder, so a rebuild never wipes the player's data.
#   Staged files are 0644.
#
# verbagora_stage_program(<target>)
#   makes the executable of <target> 0755 after every link, so every user
#   can run the program.
set(VERBAGORA_STAGE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/stage_file.cmake")

function(verbagora_stage target source name)
  set(keep 0)
  if("KEEP" IN_LIST ARGN)
    set(keep 1)
  endif()
  string(MAKE_C_IDENTIFIER "${name}" stamp)
  set(stamp_file "${CMAKE_CURRENT_BINARY_DIR}/staged/${stamp}.stamp")
  add_custom_command(
    OUTPUT "${stamp_file}"
    COMMAND ${CMAKE_COMMAND} -DSRC=${source} -DDIR=${VERBAGORA_STAGE_DIR} -DNAME=${name} -DKEEP=${keep}
            -P "${VERBAGORA_STAGE_SCRIPT}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp_file}"
    DEPENDS "${source}" "${VERBAGORA_STAGE_SCRIPT}"
    COMMENT "Staging ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE "${stamp_file}")
endfunction()

function(verbagora_stage_program target)
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -P "${VERBAGORA_STAGE_SCRIPT}"
    VERBATIM)
endfunction()
