# Shared helpers for the area CMakeLists files.

# zelm_area_library(<target> [LIBS ...]): one static library from every source in the folder.
function(zelm_area_library target)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_LIBS})
  zelm_qt_precompiled(${target})
endfunction()

# Every area and test includes the Qt Widgets headers; they are parsed once per target instead of
# once per source file.
function(zelm_qt_precompiled target)
  target_precompile_headers(${target} PRIVATE <QtWidgets/QtWidgets> <QtCore/QtCore> <QtGui/QtGui> ${ARGN})
endfunction()

# zelm_area_tests(LIBS ...): one QtTest executable per *_test.cpp in the folder, each a CTest test
# run on the offscreen platform.
function(zelm_area_tests)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE Qt6::Test zelm_test_support ${A_LIBS})
    target_precompile_headers(${name} REUSE_FROM zelm_test_support)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELM_DATA_DIR=${ZELM_BIN_DIR};ZELM_FIT_CHECK=1"
      TIMEOUT 300)
  endforeach()
endfunction()
