# The three dictionaries of the program folder, generated from word lists by
# the program's own dictionary writer.
#   SLESSICO.1  Italian, Debian's witalian
#   SLESSICO.2  English, Debian's wamerican
#   SLESSICO.3  Latin, the entry words of the npm package dictionary-la

add_executable(gen_dictionary ${CMAKE_CURRENT_LIST_DIR}/gen_dictionary.cpp)
target_link_libraries(gen_dictionary PRIVATE verbagora_core)

set(VERBAGORA_ITALIAN_LIST "/usr/share/dict/italian" CACHE FILEPATH "Italian word list")
set(VERBAGORA_ENGLISH_LIST "/usr/share/dict/american-english" CACHE FILEPATH "English word list")
set(VERBAGORA_LATIN_VERSION "1.0.3" CACHE STRING "Version of the npm package dictionary-la")

# The Latin list is fetched once, at configure time.
set(latin_deps "${CMAKE_BINARY_DIR}/deps")
set(latin_dir "${latin_deps}/dictionary-la-${VERBAGORA_LATIN_VERSION}")
set(latin_list "${latin_dir}/package/index.dic")
if(NOT EXISTS "${latin_list}")
  find_program(NPM_EXECUTABLE npm REQUIRED)
  file(MAKE_DIRECTORY "${latin_dir}")
  execute_process(
    COMMAND ${NPM_EXECUTABLE} pack "dictionary-la@${VERBAGORA_LATIN_VERSION}" --silent
    WORKING_DIRECTORY "${latin_dir}"
    RESULT_VARIABLE npm_result
    OUTPUT_VARIABLE npm_tarball
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT npm_result EQUAL 0 OR npm_tarball STREQUAL "")
    message(FATAL_ERROR "npm pack dictionary-la@${VERBAGORA_LATIN_VERSION} failed")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar xzf "${npm_tarball}"
    WORKING_DIRECTORY "${latin_dir}"
    RESULT_VARIABLE tar_result)
  if(NOT tar_result EQUAL 0 OR NOT EXISTS "${latin_list}")
    message(FATAL_ERROR "cannot extract ${latin_dir}/${npm_tarball}")
  endif()
endif()

foreach(source IN ITEMS "${VERBAGORA_ITALIAN_LIST}" "${VERBAGORA_ENGLISH_LIST}")
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "word list ${source} missing (packages witalian and wamerican)")
  endif()
endforeach()

add_custom_target(verbagora_dictionaries ALL)
set(lists "${VERBAGORA_ITALIAN_LIST}" "${VERBAGORA_ENGLISH_LIST}" "${latin_list}")
foreach(lingua 1 2 3)
  math(EXPR i "${lingua} - 1")
  list(GET lists ${i} source)
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/dictionaries/SLESSICO.${lingua}")
  add_custom_command(
    OUTPUT "${generated}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/dictionaries"
    COMMAND gen_dictionary "${source}" ${lingua} "${generated}"
    DEPENDS gen_dictionary "${source}"
    COMMENT "Generating SLESSICO.${lingua}"
    VERBATIM)
  verbagora_stage(verbagora_dictionaries "${generated}" "SLESSICO.${lingua}" KEEP)
endforeach()
add_dependencies(verbagora verbagora_dictionaries)
