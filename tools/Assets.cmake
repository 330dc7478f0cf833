# The shipped asset tree, ${PROJECT_BINARY_DIR}/assets, made from the plain sources under
# assets-src/ (see assets-src/README.md and docs/asset-pipeline.md). Every file has a rule of
# its own, so an edit rebuilds only what the edited source makes.
set(asset_src ${PROJECT_SOURCE_DIR}/assets-src)
set(asset_dir ${PROJECT_BINARY_DIR}/assets)
set(MORVANE_ASSET_DIR ${asset_dir} CACHE INTERNAL "The asset tree the build makes")
set(asset_outputs "")

# Lines of a list source that carry content, as "NUMBER,WORD,WORD..." entries joined with
# "|", so that messages can name the line. Comments ('#') and empty lines are skipped.
function(morvane_read_list file out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} content)
  if(content MATCHES "[;,|\\[\\]\\\\\r]")
    message(FATAL_ERROR "${file}: error: ';', ',', '|', '[', ']', '\\' and carriage returns "
                        "are not allowed in a list source")
  endif()
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  set(entries "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
      continue()
    endif()
    separate_arguments(words UNIX_COMMAND "${line}")
    list(JOIN words "," joined)
    list(APPEND entries "${number},${joined}")
  endforeach()
  list(JOIN entries "|" result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Copies every file of assets-src/FOLDER matching one of PATTERNS to the same path in the
# asset tree, as it is.
function(morvane_copy_tree folder label patterns)
  set(globs)
  foreach(pattern IN LISTS patterns)
    list(APPEND globs ${asset_src}/${folder}/${pattern})
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  set(outputs ${asset_outputs})
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${asset_src}/${folder} ${source})
    set(out ${asset_dir}/${relative})
    get_filename_component(out_dir ${out} DIRECTORY)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${out}
      DEPENDS ${source}
      COMMENT "${label} ${relative}" VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  set(asset_outputs ${outputs} PARENT_SCOPE)
endfunction()

# Text tables: assets-src/texts/NAME.tsv -> wood/NAME.csv, 30 languages; the main table
# "grant" has exactly 620 rows.
file(GLOB table_sources CONFIGURE_DEPENDS ${asset_src}/texts/*.tsv)
foreach(source ${table_sources})
  get_filename_component(stem ${source} NAME_WE)
  set(out ${asset_dir}/wood/${stem}.csv)
  set(rows "")
  if(stem STREQUAL "grant")
    set(rows --rows 620)
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND assetc text-table --languages 30 ${rows} ${source} ${out}
    DEPENDS assetc ${source}
    COMMENT "Text table wood/${stem}.csv" VERBATIM)
  list(APPEND asset_outputs ${out})
endforeach()

# Scene files: assets-src/scenes/PATH.json -> PATH.csb, checked on the way.
file(GLOB_RECURSE scene_sources CONFIGURE_DEPENDS ${asset_src}/scenes/*.json)
foreach(source ${scene_sources})
  file(RELATIVE_PATH relative ${asset_src}/scenes ${source})
  string(REGEX REPLACE "\\.json$" ".csb" relative ${relative})
  set(out ${asset_dir}/${relative})
  add_custom_command(OUTPUT ${out}
    COMMAND assetc copy-scene ${source} ${out}
    DEPENDS assetc ${source}
    COMMENT "Scene ${relative}" VERBATIM)
  list(APPEND asset_outputs ${out})
endforeach()

# Sprite sheets: assets-src/sheets/PATH.txt -> PATH.plist and its page PATH.png.
file(GLOB_RECURSE sheet_sources CONFIGURE_DEPENDS ${asset_src}/sheets/*.txt)
foreach(source ${sheet_sources})
  file(RELATIVE_PATH relative ${asset_src}/sheets ${source})
  string(REGEX REPLACE "\\.txt$" "" relative ${relative})
  set(plist ${asset_dir}/${relative}.plist)
  set(page ${asset_dir}/${relative}.png)
  add_custom_command(OUTPUT ${plist} ${page}
    COMMAND assetc sheet ${source} ${plist}
    DEPENDS assetc ${source}
    COMMENT "Sheet ${relative}.plist" VERBATIM)
  list(APPEND asset_outputs ${plist} ${page})
endforeach()

# Sounds: each line of assets-src/sounds/sounds.txt is a tone, made as a WAV file and
# encoded as resolution/NAME.ogg (oggenc) or resolution/NAME.mp3 (lame).
set(sound_list ${asset_src}/sounds/sounds.txt)
if(EXISTS ${sound_list})
  find_program(MORVANE_OGGENC oggenc)
  find_program(MORVANE_LAME lame)
  foreach(tool OGGENC LAME)
    if(NOT MORVANE_${tool})
      string(TOLOWER ${tool} name)
      message(FATAL_ERROR "${name} is missing (packages vorbis-tools and lame): run scripts/setup")
    endif()
  endforeach()
  morvane_read_list(${sound_list} sound_entries)
  string(REPLACE "|" ";" sound_entries "${sound_entries}")
  set(sound_names "")
  foreach(entry IN LISTS sound_entries)
    string(REPLACE "," ";" words "${entry}")
    list(POP_FRONT words line name)
    set(where "${sound_list}:${line}")
    if(NOT name MATCHES "^([A-Za-z0-9_-]+)\\.(ogg|mp3)$")
      message(FATAL_ERROR "${where}: error: '${name}' should be NAME.ogg or NAME.mp3 "
                          "(letters, digits, '_' and '-')")
    endif()
    set(stem ${CMAKE_MATCH_1})
    set(kind ${CMAKE_MATCH_2})
    if(name IN_LIST sound_names)
      message(FATAL_ERROR "${where}: error: '${name}' again")
    endif()
    list(APPEND sound_names ${name})
    set(wav ${CMAKE_CURRENT_BINARY_DIR}/sounds/${stem}.wav)
    set(out ${asset_dir}/resolution/${name})
    add_custom_command(OUTPUT ${wav}
      COMMAND assetc tone --origin ${where} ${wav} ${words}
      DEPENDS assetc
      COMMENT "Tone ${stem}.wav" VERBATIM)
    if(kind STREQUAL "ogg")
      set(encode ${MORVANE_OGGENC} --quiet --serial 1 --quality 4 -o ${out} ${wav})
    else()
      set(encode ${MORVANE_LAME} --quiet -m m -b 96 ${wav} ${out})
    endif()
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_dir}/resolution
      COMMAND ${encode}
      DEPENDS ${wav}
      COMMENT "Sound resolution/${name}" VERBATIM)
    list(APPEND asset_outputs ${out})
  endforeach()
endif()

# Fonts: copied from Debian's font packages into ghost/ as listed in
# assets-src/fonts/fonts.txt.
set(font_list ${asset_src}/fonts/fonts.txt)
if(EXISTS ${font_list})
  morvane_read_list(${font_list} font_entries)
  string(REPLACE "|" ";" font_entries "${font_entries}")
  foreach(entry IN LISTS font_entries)
    string(REPLACE "," ";" words "${entry}")
    list(LENGTH words count)
    list(POP_FRONT words line name system package)
    set(where "${font_list}:${line}")
    if(NOT count EQUAL 4 OR NOT name MATCHES "^[A-Za-z0-9_.-]+$")
      message(FATAL_ERROR "${where}: error: a font line is NAME SYSTEM_FILE PACKAGE")
    endif()
    if(NOT EXISTS ${system})
      message(FATAL_ERROR "${where}: error: ${system} is missing: install ${package} "
                          "(scripts/setup does)")
    endif()
    set(out ${asset_dir}/ghost/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy ${system} ${out}
      DEPENDS ${system}
      COMMENT "Font ghost/${name}" VERBATIM)
    list(APPEND asset_outputs ${out})
  endforeach()
endif()

# Skeletons: assets-src/skeletons/PATH (a .skel file and its .atlas) -> PATH, copied as they
# are.
morvane_copy_tree(skeletons Skeleton "*.skel;*.atlas")

# Single pictures: each line of assets-src/pictures/pictures.txt (FILE WIDTH HEIGHT #COLOUR)
# is a placeholder picture drawn like a sheet frame and shipped as FILE, in PNG form whatever
# its ending (the engine reads pictures by their contents).
set(picture_list ${asset_src}/pictures/pictures.txt)
if(EXISTS ${picture_list})
  morvane_read_list(${picture_list} picture_entries)
  string(REPLACE "|" ";" picture_entries "${picture_entries}")
  foreach(entry IN LISTS picture_entries)
    string(REPLACE "," ";" words "${entry}")
    list(LENGTH words count)
    list(POP_FRONT words line name width height colour)
    set(where "${picture_list}:${line}")
    if(NOT count EQUAL 5 OR NOT name MATCHES "^[A-Za-z0-9_./-]+$")
      message(FATAL_ERROR "${where}: error: a picture line is FILE WIDTH HEIGHT #COLOUR")
    endif()
    string(MAKE_C_IDENTIFIER ${name} stem)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/pictures/${stem})
    file(CONFIGURE OUTPUT ${work}.txt CONTENT "picture.png ${width} ${height} ${colour}\n")
    set(out ${asset_dir}/${name})
    get_filename_component(out_dir ${out} DIRECTORY)
    add_custom_command(OUTPUT ${out}
      COMMAND assetc sheet ${work}.txt ${work}.plist
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${CMAKE_COMMAND} -E copy ${work}.png ${out}
      DEPENDS assetc ${work}.txt
      COMMENT "Picture ${name}" VERBATIM)
    list(APPEND asset_outputs ${out})
  endforeach()
endif()

# Particle files: assets-src/particles/PATH (the JSON of docs/effects-formats.md, under the
# .plist names the game asks for) -> PATH, copied as they are.
morvane_copy_tree(particles Particles "*.plist")

# Levels: journalist/voronoi<N>.data for every level 1..4600, from assets-src/levels/
# level<N>.json where there is one and generated by the tool for the others, all in one run
# (a few seconds). The stamp stands for the 4600 files.
file(GLOB level_sources CONFIGURE_DEPENDS ${asset_src}/levels/*.json)
set(level_stamp ${CMAKE_CURRENT_BINARY_DIR}/levels.stamp)
add_custom_command(OUTPUT ${level_stamp}
  COMMAND assetc levels ${asset_src}/levels ${asset_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${level_stamp}
  DEPENDS assetc ${level_sources}
  COMMENT "Levels journalist/voronoi1..4600.data" VERBATIM)
list(APPEND asset_outputs ${level_stamp})

add_custom_target(assets ALL DEPENDS ${asset_outputs})
