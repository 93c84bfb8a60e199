# Die pictures, logo, icons, hand pointer, sounds, fonts and authored texts
# of the program folder. Everything is generated or copied at build time and
# staged by the target verbagora_assets.

find_package(Qt6 REQUIRED COMPONENTS Core Gui)
find_path(GIF_INCLUDE_DIR gif_lib.h REQUIRED)
find_library(GIF_LIBRARY gif REQUIRED)

set(VERBAGORA_FONT_DIRS
  /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
  /usr/share/wine/fonts /usr/share/fonts/truetype/wine /usr/share/fonts/wine)
find_file(VERBAGORA_FONT_SANS_BOLD LiberationSans-Bold.ttf PATHS ${VERBAGORA_FONT_DIRS} REQUIRED NO_DEFAULT_PATH)
find_file(VERBAGORA_FONT_TAHOMA tahoma.ttf PATHS ${VERBAGORA_FONT_DIRS} REQUIRED NO_DEFAULT_PATH)
find_file(VERBAGORA_FONT_TAHOMA_BOLD tahomabd.ttf PATHS ${VERBAGORA_FONT_DIRS} REQUIRED NO_DEFAULT_PATH)
find_file(VERBAGORA_FONT_MS_SANS_SERIF ms_sans_serif.ttf PATHS ${VERBAGORA_FONT_DIRS} REQUIRED NO_DEFAULT_PATH)
find_file(VERBAGORA_FONT_MONO LiberationMono-Regular.ttf PATHS ${VERBAGORA_FONT_DIRS} REQUIRED NO_DEFAULT_PATH)
find_file(VERBAGORA_FONT_MONO_BOLD LiberationMono-Bold.ttf PATHS ${VERBAGORA_FONT_DIRS} REQUIRED NO_DEFAULT_PATH)

add_executable(verbagora_gen_pictures gen_pictures.cpp gen_gif.cpp)
target_include_directories(verbagora_gen_pictures PRIVATE ${GIF_INCLUDE_DIR})
target_link_libraries(verbagora_gen_pictures PRIVATE Qt6::Gui ${GIF_LIBRARY})

add_executable(verbagora_gen_sounds gen_sounds.cpp)

add_custom_target(verbagora_assets ALL)
if(TARGET verbagora)
  add_dependencies(verbagora verbagora_assets)
endif()

# Generators run headless; a sanitizer build must not fail on the leaks
# of the platform plugin.
set(gen_env ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0)

# Pictures.
set(picture_dir "${CMAKE_CURRENT_BINARY_DIR}/pictures")
set(pictures velDrin.gif verbagora.gif verbagora.png mano.png ok.png azzera.png nuova.png
             aiuto.png)
foreach(letter A B C D E F G H I J K L M N O P Q R S T U V W X Y Z)
  foreach(face 1 2 3 4)
    list(APPEND pictures "velImg${letter}${face}.gif")
  endforeach()
endforeach()
list(TRANSFORM pictures PREPEND "${picture_dir}/" OUTPUT_VARIABLE picture_files)
add_custom_command(
  OUTPUT ${picture_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${picture_dir}"
  COMMAND ${gen_env} $<TARGET_FILE:verbagora_gen_pictures> "${picture_dir}"
          "${VERBAGORA_FONT_SANS_BOLD}" "${VERBAGORA_FONT_TAHOMA_BOLD}"
  DEPENDS verbagora_gen_pictures
  COMMENT "Drawing die pictures, logo and icons"
  VERBATIM)
foreach(name IN LISTS pictures)
  verbagora_stage(verbagora_assets "${picture_dir}/${name}" "${name}")
endforeach()

# Sounds.
set(sound_dir "${CMAKE_CURRENT_BINARY_DIR}/sounds")
set(sounds COLLAPSE.WAV SND0002.wav SND0230.wav DOOLANE.WAV SHOOT1.WAV ROCHAN3.WAV
           perdi.wav vinci.wav explode2.wav SND0012.WAV)
list(TRANSFORM sounds PREPEND "${sound_dir}/" OUTPUT_VARIABLE sound_files)
add_custom_command(
  OUTPUT ${sound_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${sound_dir}"
  COMMAND ${gen_env} $<TARGET_FILE:verbagora_gen_sounds> "${sound_dir}"
  DEPENDS verbagora_gen_sounds
  COMMENT "Synthesising sounds"
  VERBATIM)
foreach(name IN LISTS sounds)
  verbagora_stage(verbagora_assets "${sound_dir}/${name}" "${name}")
endforeach()

# Fonts, under their own file names. The packaged bold Tahoma carries the
# regular glyphs, so it stays out: the windows embolden the regular face.
foreach(font VERBAGORA_FONT_TAHOMA VERBAGORA_FONT_MS_SANS_SERIF
             VERBAGORA_FONT_MONO VERBAGORA_FONT_MONO_BOLD)
  get_filename_component(font_name "${${font}}" NAME)
  verbagora_stage(verbagora_assets "${${font}}" "${font_name}")
endforeach()

# Authored texts, byte for byte.
verbagora_stage(verbagora_assets "${CMAKE_SOURCE_DIR}/data/REGPAROL.TXT" "REGPAROL.TXT")
verbagora_stage(verbagora_assets "${CMAKE_SOURCE_DIR}/data/VERBAGORA.htm" "VERBAGORA.htm")
