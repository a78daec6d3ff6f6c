# The two WebAssembly programs: `rusket` runs under node on the real file system (the headless
# runs and save commands, as the native program), `rusket_page` is the game in a browser page,
# its data packed beside it by scripts/web.
# SDL's browser audio calls the runtime helpers listed in runtime-functions.json (one resumes the
# sound at the first touch, click or key, as browsers require); a file, as their names start with $.
set(web_common -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/runtime-functions.json)
target_link_options(rusket PRIVATE ${web_common} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  --pre-js ${CMAKE_SOURCE_DIR}/web/node-env.js)
set_property(TARGET rusket APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node-env.js)

add_executable(rusket_page main.cpp)
target_link_libraries(rusket_page PRIVATE rusket_app)
target_link_options(rusket_page PRIVATE ${web_common} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMODULARIZE=0 -sEXPORTED_FUNCTIONS=_main,_rusket_web_step,_rusket_web_state,_rusket_web_photo
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ENV,addRunDependency,removeRunDependency,UTF8ToString,ccall)

# libjpeg reports errors by longjmp; with wasm exceptions a function may not both setjmp and
# unwind, so the decoder's file is built without exceptions (an exception still passes through).
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/JpegFile.cpp DIRECTORY ${CMAKE_SOURCE_DIR}/src
  PROPERTIES COMPILE_OPTIONS -fno-exceptions)
