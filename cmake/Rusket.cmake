# rusket_folder(DIR [NAME target] [SEES folders...] [DEPS targets...] [EXCLUDE subdirs...])
# A static library (rusket_<DIR> unless NAME says otherwise) of every .cpp below src/DIR, minus
# the EXCLUDEd folders. It compiles against an include root of its own, build/include/<name>/,
# holding a link to DIR and to each folder it SEES (and links their libraries), so an include of
# any other folder is "file not found". A folder of headers only gets one check source per
# header, so its headers are compiled against the same root.
function(rusket_folder dir)
  cmake_parse_arguments(ARG "" "NAME" "SEES;DEPS;EXCLUDE" ${ARGN})
  set(name rusket_${dir})
  if(ARG_NAME)
    set(name ${ARG_NAME})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/src/${dir}/${ex}/")
  endforeach()
  if(NOT sources)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
         ${CMAKE_SOURCE_DIR}/src/${dir}/*.h)
    foreach(header ${headers})
      set(check ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
      file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n")
      list(APPEND sources ${check})
    endforeach()
  endif()
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()

  string(REGEX REPLACE "^rusket_" "" root_name ${name})
  set(root ${CMAKE_BINARY_DIR}/include/${root_name})
  file(MAKE_DIRECTORY ${root})
  file(GLOB stale LIST_DIRECTORIES true ${root}/*)
  foreach(link ${stale})
    file(REMOVE ${link})
  endforeach()
  string(REGEX REPLACE "/.*" "" top ${dir})
  foreach(seen ${top} ${ARG_SEES})
    if(NOT EXISTS ${root}/${seen})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${seen} ${root}/${seen} SYMBOLIC)
    endif()
  endforeach()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  foreach(seen ${ARG_SEES})
    target_link_libraries(${name} PUBLIC rusket_${seen})
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# rusket_test(NAME [LIBS targets...]): a GoogleTest executable of every .cpp in this folder (a
# nested folder is a test target of its own).
function(rusket_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # Strict wiring: a required field a builder forgot fails the test that builds it.
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "RUSKET_RESOURCES=${CMAKE_SOURCE_DIR}/resources"
               ENVIRONMENT_MODIFICATION "RUSKET_STRICT_WIRING=set:1")
endfunction()
