# Builds the data/ folder beside the executable from content/: the string table is copied, and the
# host tool contentgen (tools/contentgen) makes pictures, fonts and sounds from the recipes. One
# custom command per kind; each runs again only when its recipes or the generator change, and
# contentgen writes a file only when its bytes change, so a second build touches nothing.
set(content_src ${CMAKE_SOURCE_DIR}/content)
set(content_stamps ${CMAKE_BINARY_DIR}/content-stamps)
set(content_outputs)
file(MAKE_DIRECTORY ${content_stamps})

# Texts: copied as they are.
file(GLOB_RECURSE content_text CONFIGURE_DEPENDS RELATIVE ${content_src} ${content_src}/text/*.cfg)
foreach(rel ${content_text})
  set(out ${GHOSTLIGHT_DATA_DIR}/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${content_src}/${rel} ${out}
    DEPENDS ${content_src}/${rel}
    COMMENT "content: ${rel}")
  list(APPEND content_outputs ${out})
endforeach()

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
  # Pictures: every content/images/*.txt recipe file.
  file(GLOB_RECURSE image_recipes CONFIGURE_DEPENDS ${content_src}/images/*.txt)
  add_custom_command(OUTPUT ${content_stamps}/images.stamp
    COMMAND contentgen images ${content_src}/images ${GHOSTLIGHT_DATA_DIR}/images
            --manifest ${content_stamps}/images.list
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamps}/images.stamp
    DEPENDS ${image_recipes} contentgen
    COMMENT "content: pictures"
    VERBATIM)
  list(APPEND content_outputs ${content_stamps}/images.stamp)

  # Fonts: the font recipe; glyph coverage follows the characters of the string table.
  add_custom_command(OUTPUT ${content_stamps}/fonts.stamp
    COMMAND contentgen fonts ${content_src}/fonts/fonts.txt ${GHOSTLIGHT_DATA_DIR}/fonts
            --text ${content_src}/text/strings.cfg --manifest ${content_stamps}/fonts.list
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamps}/fonts.stamp
    DEPENDS ${content_src}/fonts/fonts.txt ${content_src}/text/strings.cfg contentgen
    COMMENT "content: fonts"
    VERBATIM)
  list(APPEND content_outputs ${content_stamps}/fonts.stamp)

  # Sounds: effects, music, ambience and voices (the voices speak texts of the string table).
  file(GLOB_RECURSE audio_recipes CONFIGURE_DEPENDS ${content_src}/audio/*)
  add_custom_command(OUTPUT ${content_stamps}/audio.stamp
    COMMAND contentgen audio --jobs 2 ${content_src} ${GHOSTLIGHT_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamps}/audio.stamp
    DEPENDS ${audio_recipes} ${content_src}/text/strings.cfg contentgen
    COMMENT "content: sounds"
    VERBATIM)
  list(APPEND content_outputs ${content_stamps}/audio.stamp)
endif()

add_custom_target(content ALL DEPENDS ${content_outputs})
add_dependencies(ghostlight content)
