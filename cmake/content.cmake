set(CONTENT_DIR ${CMAKE_BINARY_DIR}/content)

foreach(font Quicksand-Bold Quicksand-Medium DejaVuSans)
    find_file(FONT_${font} ${font}.ttf REQUIRED
        PATHS /usr/share/fonts/truetype/quicksand /usr/share/fonts/truetype/dejavu)
    configure_file(${FONT_${font}} ${CONTENT_DIR}/fonts/${font}.ttf COPYONLY)
endforeach()

# Every build runs the bake, so it is optimised in every preset, which rules out the shared precompiled header.
target_compile_options(baking PRIVATE -O1)
set_target_properties(baking PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)

# The bake decides for itself what is out of date. The font libraries that it draws with never free their tables,
# so a sanitized bake is not checked for leaks.
add_custom_target(content ALL COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake>
    ${CMAKE_SOURCE_DIR}/content ${CONTENT_DIR}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CONTENT_DIR}/build_info.txt -P cmake/build_info.cmake
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Baking the content")
