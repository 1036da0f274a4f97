# The browser build, configured by scripts/web: the game alone, linked with
# the libraries web/deps.sh built, as build-web/index.html with index.js,
# index.wasm and index.data, the baked resources (QUORVEX_WEB_RESOURCES, from
# a desktop build) packed into the last.
set(QUORVEX_WEB_RESOURCES "" CACHE PATH "the baked resources folder the page packs")
if(NOT IS_DIRECTORY "${QUORVEX_WEB_RESOURCES}")
  message(FATAL_ERROR "QUORVEX_WEB_RESOURCES must name the baked resources folder (scripts/web sets it)")
endif()

set_target_properties(quorvex PROPERTIES OUTPUT_NAME index SUFFIX .html)
# The libraries are static: their own dependencies (freetype under SDL2_ttf,
# zlib under libpng, Ogg under Vorbis) are linked by name too.
target_link_options(quorvex PRIVATE
  ${SDL2_STATIC_LDFLAGS} ${PNG_STATIC_LDFLAGS} ${VORBISFILE_STATIC_LDFLAGS} ${SQLITE_STATIC_LDFLAGS}
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  # The page's shell is kept as written (the optimiser's HTML pass fails on it).
  -sMINIFY_HTML=0
  # SDL's sound in the browser needs the functions the file names (written
  # in a file, since a dollar sign does not survive the build's command line).
  # Sound starts once the page is touched.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sound-functions.json
  -sEXPORTED_RUNTIME_METHODS=[ccall]
  -lidbfs.js
  --shell-file ${CMAKE_SOURCE_DIR}/web/shell.html
  --pre-js ${CMAKE_SOURCE_DIR}/web/page.js
  --preload-file ${QUORVEX_WEB_RESOURCES}@/resources)
set_property(TARGET quorvex APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/sound-functions.json
  ${QUORVEX_WEB_RESOURCES}/.baked)
