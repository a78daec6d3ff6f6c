# The WebAssembly build (emcmake cmake -DRUSKET_WEB_PREFIX=...): the libraries the native build
# finds through pkg-config come from a prefix built by web/deps.sh, linked by path (emcc's -lSDL2
# would fetch a port of its own). The targets keep the native build's names, so src/ needs no
# second list. web/shim holds what this libc++ lacks.
if(NOT RUSKET_WEB_PREFIX)
  message(FATAL_ERROR "RUSKET_WEB_PREFIX must name the prefix web/deps.sh built")
endif()
set(web_inc ${RUSKET_WEB_PREFIX}/include)
set(web_lib ${RUSKET_WEB_PREFIX}/lib)

# clang 14 makes symmetric transfer a tail call only with -mtail-call. Its libc++ has no constexpr
# std::vector, so a constinit over one is ordinary (early, single-threaded) static initialisation.
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine
                    -Wno-invalid-constexpr -Dconstinit=
                    -Wno-error)  # the native build is the gate for warnings
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/shim)
add_link_options(-fwasm-exceptions -mtail-call)

function(rusket_web_target name)
  add_library(${name} INTERFACE IMPORTED)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS" ${ARGN})
  set(includes ${web_inc})
  foreach(i ${ARG_INCLUDES})
    list(APPEND includes ${web_inc}/${i})
  endforeach()
  set(libs "")
  foreach(l ${ARG_LIBS})
    list(APPEND libs ${web_lib}/lib${l}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                           INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

rusket_web_target(glm::glm)
rusket_web_target(nlohmann_json::nlohmann_json)
rusket_web_target(SQLite::SQLite3 LIBS sqlite3)
rusket_web_target(PkgConfig::SODIUM LIBS sodium)
rusket_web_target(PkgConfig::GMPXX LIBS gmpxx gmp)
rusket_web_target(PkgConfig::PNG LIBS png z)
rusket_web_target(PkgConfig::SDL2 INCLUDES SDL2 LIBS SDL2_ttf SDL2_image SDL2_mixer SDL2 harfbuzz freetype png z)
rusket_web_target(PkgConfig::FONTCONFIG)
rusket_web_target(PkgConfig::ALSA)
rusket_web_target(PkgConfig::JPEG LIBS jpeg)
rusket_web_target(PkgConfig::THAI LIBS thai datrie)
# A page has no sockets: its downloads go through the browser's fetch (src/platform/WebRequest*),
# so nothing links libcurl.
rusket_web_target(PkgConfig::CURL)
