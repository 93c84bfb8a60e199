# Copies SRC to DIR/NAME. With KEEP=1 an existing file of that name in any
# letter case is left alone.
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
