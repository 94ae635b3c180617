# Builds the data/ folder beside the executable from the hand-written files under content/.
# Only files whose source changed are copied again.
file(GLOB_RECURSE content_text CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content
     ${CMAKE_SOURCE_DIR}/content/text/*.cfg)
set(content_outputs)
foreach(rel ${content_text})
  set(out ${GHOSTLIGHT_DATA_DIR}/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/content/${rel} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/content/${rel}
    COMMENT "content: ${rel}")
  list(APPEND content_outputs ${out})
endforeach()
add_custom_target(content ALL DEPENDS ${content_outputs})
add_dependencies(ghostlight content)
