# Builds the data/ folder beside the executable from content/ with the host tool contentgen
# (tools/contentgen): the string table is assembled from its source files, and pictures, fonts and
# sounds are made from the recipes. One custom command per kind; each runs again when its recipes
# or the generator change, and then remakes only the files whose own recipe block or generating
# code changed (a cache per kind in content-stamps/), so a rebuild after a small change is quick.
#
# With GHOSTLIGHT_DATA_DIR pointing at another build's data/ folder (the sanitizer build reads the
# normal build's), nothing is generated: data/ beside the executable becomes a link to it.
set(content_src ${CMAKE_SOURCE_DIR}/content)
set(content_stamps ${CMAKE_BINARY_DIR}/content-stamps)
set(content_outputs)

if(NOT GHOSTLIGHT_DATA_HERE)
  if(NOT EXISTS ${GHOSTLIGHT_DATA_DIR}/text/strings.cfg)
    message(WARNING "GHOSTLIGHT_DATA_DIR=${GHOSTLIGHT_DATA_DIR} holds no text/strings.cfg: build that data first")
  endif()
  if(IS_DIRECTORY ${CMAKE_BINARY_DIR}/data AND NOT IS_SYMLINK ${CMAKE_BINARY_DIR}/data)
    message(FATAL_ERROR "${CMAKE_BINARY_DIR}/data is a folder of its own; remove it to use ${GHOSTLIGHT_DATA_DIR}")
  endif()
  file(CREATE_LINK ${GHOSTLIGHT_DATA_DIR} ${CMAKE_BINARY_DIR}/data SYMBOLIC)
  add_custom_target(content)
  return()
endif()
file(MAKE_DIRECTORY ${content_stamps})

# Generation runs one kind at a time, each on every core (Ninja only; other generators ignore it).
set_property(GLOBAL APPEND PROPERTY JOB_POOLS content=1)

# The string table: the shell's texts, the per-location texts of story/ in name order, the credits last.
set(strings_out ${GHOSTLIGHT_DATA_DIR}/text/strings.cfg)
file(GLOB strings_src CONFIGURE_DEPENDS ${content_src}/text/*.cfg ${content_src}/text/story/*.cfg)
add_custom_command(OUTPUT ${strings_out}
  COMMAND contentgen strings ${content_src}/text ${strings_out}
  DEPENDS ${strings_src} contentgen
  COMMENT "content: string table"
  VERBATIM)
list(APPEND content_outputs ${strings_out})

# Level and hidden-object scene files: copied as they are (CR LF kept).
file(GLOB content_places CONFIGURE_DEPENDS RELATIVE ${content_src} ${content_src}/levels/*.cfg ${content_src}/scenes/*.cfg)
foreach(rel ${content_places})
  set(out ${GHOSTLIGHT_DATA_DIR}/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${content_src}/${rel} ${out}
    DEPENDS ${content_src}/${rel}
    COMMENT "content: ${rel}")
  list(APPEND content_outputs ${out})
endforeach()

# The data tables read at start, the quest rules and the location list: copied as they are.
foreach(table rules.cfg locations.cfg)
  add_custom_command(OUTPUT ${GHOSTLIGHT_DATA_DIR}/${table}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${content_src}/${table} ${GHOSTLIGHT_DATA_DIR}/${table}
    DEPENDS ${content_src}/${table}
    COMMENT "content: ${table}")
  list(APPEND content_outputs ${GHOSTLIGHT_DATA_DIR}/${table})
endforeach()

if(GHOSTLIGHT_CONTENT)
  # Pictures: every content/images/**.txt recipe file.
  file(GLOB_RECURSE image_recipes CONFIGURE_DEPENDS ${content_src}/images/*.txt)
  add_custom_command(OUTPUT ${content_stamps}/images.stamp
    COMMAND contentgen images ${content_src}/images ${GHOSTLIGHT_DATA_DIR}/images
            --manifest ${content_stamps}/images.list --cache ${content_stamps}/images.cache
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamps}/images.stamp
    DEPENDS ${image_recipes} contentgen
    COMMENT "content: pictures"
    JOB_POOL content
    VERBATIM)
  list(APPEND content_outputs ${content_stamps}/images.stamp)

  # Fonts: the font recipe; glyph coverage follows the characters of the string table.
  add_custom_command(OUTPUT ${content_stamps}/fonts.stamp
    COMMAND contentgen fonts ${content_src}/fonts/fonts.txt ${GHOSTLIGHT_DATA_DIR}/fonts
            --text ${strings_out} --manifest ${content_stamps}/fonts.list --cache ${content_stamps}/fonts.cache
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamps}/fonts.stamp
    DEPENDS ${content_src}/fonts/fonts.txt ${strings_out} contentgen
    COMMENT "content: fonts"
    JOB_POOL content
    VERBATIM)
  list(APPEND content_outputs ${content_stamps}/fonts.stamp)

  # Sounds: effects, music, ambience and voices (the voices speak texts of the string table).
  file(GLOB_RECURSE audio_recipes CONFIGURE_DEPENDS ${content_src}/audio/*)
  add_custom_command(OUTPUT ${content_stamps}/audio.stamp
    COMMAND contentgen audio --strings ${strings_out} --cache ${content_stamps}/audio.cache
            ${content_src} ${GHOSTLIGHT_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamps}/audio.stamp
    DEPENDS ${audio_recipes} ${strings_out} contentgen
    COMMENT "content: sounds"
    JOB_POOL content
    VERBATIM)
  list(APPEND content_outputs ${content_stamps}/audio.stamp)

  # The desktop icon at the sizes the desktop asks for (installed, not part of data/).
  file(GLOB desktop_recipes CONFIGURE_DEPENDS ${content_src}/desktop/*.txt)
  add_custom_command(OUTPUT ${content_stamps}/icons.stamp
    COMMAND contentgen images ${content_src}/desktop ${CMAKE_BINARY_DIR}/desktop
            --manifest ${content_stamps}/icons.list --cache ${content_stamps}/icons.cache
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamps}/icons.stamp
    DEPENDS ${desktop_recipes} contentgen
    COMMENT "content: desktop icon"
    JOB_POOL content
    VERBATIM)
  list(APPEND content_outputs ${content_stamps}/icons.stamp)
endif()

add_custom_target(content ALL DEPENDS ${content_outputs})
