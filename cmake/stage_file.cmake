# Copies SRC to DIR/NAME, readable by every user (0644) whatever the mode of
# the generated file. With KEEP=1 an existing file of that name in any
# letter case is left alone, mode and all: it may be the player's.
# With PROGRAM=<file> only makes that file 0755.
if(PROGRAM)
  file(CHMOD "${PROGRAM}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  return()
endif()
if(KEEP)
  file(GLOB existing "${DIR}/*")
  string(TOLOWER "${NAME}" wanted)
  foreach(path IN LISTS existing)
    get_filename_component(base "${path}" NAME)
    string(TOLOWER "${base}" base)
    if(base STREQUAL wanted)
      return()
    endif()
  endforeach()
endif()
file(COPY_FILE "${SRC}" "${DIR}/${NAME}" ONLY_IF_DIFFERENT)
file(CHMOD "${DIR}/${NAME}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
