# Fills <build>/assets, which the game reads: data is copied, and drawings become atlases.
set(ASSETS_IN "${PROJECT_SOURCE_DIR}/assets")
set(ASSETS_OUT "${PROJECT_BINARY_DIR}/assets")
set(asset_outputs)
set(copied_assets)

# The system's Python comes first, since the packaged imaging libraries belong to it.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

macro(tidegulp_copy_asset from to)
  add_custom_command(OUTPUT "${ASSETS_OUT}/${to}" DEPENDS "${from}" COMMENT "Copying ${to}"
                     COMMAND ${CMAKE_COMMAND} -E copy "${from}" "${ASSETS_OUT}/${to}")
  list(APPEND asset_outputs "${ASSETS_OUT}/${to}")
  list(APPEND copied_assets "${to}")
endmacro()

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE "${ASSETS_IN}" "${ASSETS_IN}/*.json" "${ASSETS_IN}/*.ogg")
list(FILTER data_files EXCLUDE REGEX "^art/")
foreach(file IN LISTS data_files)
  tidegulp_copy_asset("${ASSETS_IN}/${file}" "${file}")
endforeach()

find_file(TIDEGULP_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/quicksand quicksand TTF REQUIRED)
tidegulp_copy_asset("${TIDEGULP_FONT}" fonts/main.ttf)

# The game reads every document that it finds, so one copied by an earlier configuration whose source has gone since is
# removed. Only what this step copied is: the atlas step clears what it no longer writes itself.
set(copied_record "${PROJECT_BINARY_DIR}/copied-assets.txt")
if(EXISTS "${copied_record}")
  file(STRINGS "${copied_record}" copied_before)
  list(REMOVE_ITEM copied_before ${copied_assets})
  foreach(file IN LISTS copied_before)
    file(REMOVE "${ASSETS_OUT}/${file}")
    # And the folders that it leaves empty: the game takes each folder of strings/ for a language.
    cmake_path(GET file PARENT_PATH folder)
    while(NOT folder STREQUAL "")
      file(GLOB left LIST_DIRECTORIES true "${ASSETS_OUT}/${folder}/*")
      if(left)
        break()
      endif()
      file(REMOVE_RECURSE "${ASSETS_OUT}/${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
endif()
list(JOIN copied_assets "\n" copied_lines)
file(WRITE "${copied_record}" "${copied_lines}\n")

# Each folder of assets/art is an atlas, except those that start with "_", which hold shared drawing code.
file(GLOB_RECURSE art_tools CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/art/*.py" "${ASSETS_IN}/art/_*/*.py")
file(GLOB atlases CONFIGURE_DEPENDS RELATIVE "${ASSETS_IN}/art" "${ASSETS_IN}/art/[a-z]*")
foreach(atlas IN LISTS atlases)
  set(folder "${ASSETS_IN}/art/${atlas}")
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS "${folder}/*.py" "${folder}/*.svg" "${folder}/*.json")
  # A chapter's props take their haze from its water colours, and the world map from all of them.
  string(REPLACE "world" "*" looks "${atlas}")
  file(GLOB looks "${ASSETS_IN}/scenery/${looks}.json")
  add_custom_command(OUTPUT "${ASSETS_OUT}/atlases/${atlas}.json" DEPENDS ${drawings} ${looks} ${art_tools}
                     COMMAND "${PYTHON}" -B "${PROJECT_SOURCE_DIR}/tools/art/build_atlas.py" "${folder}" "${ASSETS_OUT}"
                     COMMENT "Drawing the ${atlas} atlas")
  list(APPEND asset_outputs "${ASSETS_OUT}/atlases/${atlas}.json")
endforeach()

# The lobby's pictures are drawn with the splash atlas, outside the assets, and packaged only in encrypted form.
set(encrypt "${PROJECT_SOURCE_DIR}/tools/art/encrypt_picture.py")
foreach(picture lobby_stand)
  set(encrypted "${ASSETS_OUT}/pictures/${picture}.bytes")
  add_custom_command(OUTPUT "${encrypted}"
                     DEPENDS "${ASSETS_OUT}/atlases/splash.json" "${ASSETS_IN}/settings.json" "${encrypt}"
                     COMMAND "${PYTHON}" -B "${encrypt}" "${ASSETS_IN}/settings.json"
                             "${PROJECT_BINARY_DIR}/pictures/${picture}.png" "${encrypted}"
                     COMMENT "Encrypting ${picture}")
  list(APPEND asset_outputs "${encrypted}")
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_outputs})
