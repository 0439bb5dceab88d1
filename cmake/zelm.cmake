# Shared helpers for the area CMakeLists files.

# Checks in a real X server run under scripts/with-xvfb, each with a server of its own.
find_program(ZELM_XVFB Xvfb)
set(ZELM_WITH_X ${CMAKE_SOURCE_DIR}/scripts/with-xvfb)

# The program's areas make one shared library, zelm_program, which the program, the tests, the fuzz
# replays and the benchmarks link: each executable links in a moment instead of copying the whole
# program, and all of the program's sources compile side by side. The executables in the build
# tree find it by their run path; an installed program finds it by a run path relative to itself.
# Everything links it through an area's name (zelm_area_library), and sees of the program what
# that area's layer sees.
#
# The library is made of layers, each compiled on its own: platform, app, frame, each activity's
# folder, and the entry. A layer's sources see, on their include path, their own folder and the
# layers below them and nothing else, so an include of a layer above, or of another activity's
# folder, fails to compile ("No such file"). Each layer's include root is a folder of the build
# tree holding links to the folders it sees. An include that climbs with ".." is looked for beside
# the including file, outside the include root, and reaches any folder of the tree, and so may one
# named through a macro: before a layer compiles, a check reads every file of its areas' folders,
# subfolders too, and fails the build where one of them has such an include. After each link of
# the library, a check reads the layers' compiled code and fails the build where one of them calls
# a function or takes a variable that only a layer it does not see defines (a declaration written
# by hand instead of an include).
#
# Each layer compiles in batches of eight sources to a compiler run ("unity build"): each of them
# reads the same Qt headers, and reading them once a batch took a quarter of the compile time. A
# name kept to one source (in an unnamed namespace) is therefore seen by the others of its batch:
# two sources may not give one such name two meanings, which the compiler reports.
function(zelm_program_library)
  add_library(zelm_program SHARED)
  set_target_properties(zelm_program PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
                                                LINKER_LANGUAGE CXX AUTOMOC OFF)
  target_link_libraries(zelm_program PUBLIC Qt6::Widgets)
  # The library's calls to its own functions are bound as it is linked, not looked up by name
  # through every library of the process as the program starts (or at each one's first call).
  target_link_options(zelm_program PRIVATE -Wl,-Bsymbolic-functions)

  zelm_layer(platform SEES platform)
  zelm_layer(app SEES platform app)
  zelm_layer(frame SEES platform app frame)
  file(GLOB activities CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/activities/*/CMakeLists.txt)
  foreach(activity ${activities})
    get_filename_component(activity ${activity} DIRECTORY)
    zelm_layer(${activity} SEES platform app frame ${activity})
  endforeach()
  zelm_layer(entry SEES platform app frame activities entry)

  get_property(layers GLOBAL PROPERTY ZELM_LAYERS)
  set(lines)
  foreach(layer ${layers})
    zelm_layer_target(${layer} target)
    get_property(sees GLOBAL PROPERTY ZELM_LAYER_SEES_${target})
    string(REPLACE ";" "," sees "${sees}")
    string(APPEND lines "${layer}\t${sees}\t$<JOIN:$<TARGET_OBJECTS:${target}>,\n${layer}\t${sees}\t>\n")
  endforeach()
  set(list ${CMAKE_BINARY_DIR}/layers/objects.txt)
  file(GENERATE OUTPUT ${list} CONTENT "${lines}")
  set(ZELM_LAYER_OBJECTS ${list} CACHE INTERNAL "each layer's objects, with the layers it sees")
  set(ZELM_LAYER_CALLS ${CMAKE_SOURCE_DIR}/cmake/layer_calls.sh CACHE INTERNAL "the layers' calls check")
  add_custom_command(TARGET zelm_program POST_BUILD COMMAND ${ZELM_LAYER_CALLS} ${list} VERBATIM)
endfunction()

# zelm_layer_target(<layer> <variable>): the name of the object library that compiles <layer>.
function(zelm_layer_target layer variable)
  string(REPLACE "/" "_" name ${layer})
  set(${variable} zelm_layer_${name} PARENT_SCOPE)
endfunction()

# zelm_include_root(<target> <name> <folder>...): the interface library <target> whose include
# root is the folder layers/<name> of the build tree, where the tree's <folder>s appear as links,
# each at its path from the tree's top.
function(zelm_include_root target name)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${root})
endfunction()

# zelm_layer(<folder> SEES <folder>...): the object library that compiles <folder>'s sources into
# the program library, and the interface library <that>_includes with its include root, the one
# folder of the build tree where the folders it SEES (its own among them) appear.
function(zelm_layer layer)
  cmake_parse_arguments(L "" "" "SEES" ${ARGN})
  zelm_layer_target(${layer} target)
  zelm_include_root(${target}_includes ${layer} ${L_SEES})

  add_library(${target} OBJECT)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
                                             UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
  zelm_layer_sources(${target} ${layer})
  target_link_libraries(zelm_program PRIVATE ${target})
  set_property(GLOBAL APPEND PROPERTY ZELM_LAYERS ${layer})
  set_property(GLOBAL PROPERTY ZELM_LAYER_SEES_${target} ${L_SEES})
endfunction()

# zelm_layer_sources(<target> <layer>): <target>'s sources compile as <layer>'s do: with the layer's
# include root, and only once its includes have passed the check (zelm_include_check).
function(zelm_layer_sources target layer)
  zelm_layer_target(${layer} layer_target)
  target_link_libraries(${target} PRIVATE ${layer_target}_includes)
  zelm_include_check(${target})
endfunction()

# zelm_include_check(<target>): <target> compiles only once cmake/layer_includes.sh has found no
# include that climbs with "..", names its header by an absolute path or through a macro, among the
# target's sources (the tree's, not those the build writes) and every file of the folders
# zelm_area_files gave it. The check runs again when one of them changes.
set(ZELM_LAYER_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/layer_includes.sh)
function(zelm_include_check target)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes_checked)
  set(sources "$<FILTER:$<TARGET_PROPERTY:${target},SOURCES>,EXCLUDE,^${CMAKE_BINARY_DIR}/>")
  set(area "$<TARGET_PROPERTY:${target},ZELM_AREA_FILES>")
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${ZELM_LAYER_INCLUDES} ${sources} ${area}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${ZELM_LAYER_INCLUDES} ${sources} ${area}
                     WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                     COMMENT "Checking the includes of ${target}"
                     COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${target}_include_check DEPENDS ${stamp})
  add_dependencies(${target} ${target}_include_check)
endfunction()

# zelm_area_files(<target> <folder>): the includes check of <target> reads every file in <folder>
# and its subfolders but the CMakeLists.txt: a header there is compiled wherever a source includes
# it, whether or not a target names it as a source.
function(zelm_area_files target folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${folder}/*)
  list(FILTER files EXCLUDE REGEX "/CMakeLists\\.txt$")
  set_property(TARGET ${target} APPEND PROPERTY ZELM_AREA_FILES ${files})
endfunction()

# zelm_folder_check(<target> <folder>): <target> compiles only once the includes check has read its
# sources and every file of <folder> and its subfolders (zelm_area_files, zelm_include_check): the
# check for a folder of the build's outside the layers.
function(zelm_folder_check target folder)
  zelm_area_files(${target} ${folder})
  zelm_include_check(${target})
endfunction()

# zelm_area_library(<name> [SOURCES ...] [PRIVATE_LIBS ...]): the folder's sources (every one,
# unless SOURCES names them) join the program library in the layer of the folder, and the layer's
# includes check reads every file of the folder (zelm_area_files). <name> is the program library
# as the area sees it: what links <name> links the program library and sees on its include path
# what the area's layer sees, and no more, so a test that includes a header of an area it does not
# name fails to compile. What the sources see of the program is their layer's (zelm_layer), and of
# Qt, Qt Widgets, which the library links for everything that links it; PRIVATE_LIBS are other
# libraries the sources use, linked to the library alone.
function(zelm_area_library target)
  cmake_parse_arguments(A "" "" "SOURCES;PRIVATE_LIBS" ${ARGN})
  if(A_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zelm_area_library(${target}): no such argument: ${A_UNPARSED_ARGUMENTS}")
  endif()
  if(A_SOURCES)
    list(TRANSFORM A_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(NOT sources MATCHES "\\.cpp")
    return()
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^(platform|activities/[^/]+|[^/]+)" layer ${folder})
  zelm_layer_target(${layer} layer_target)
  if(NOT TARGET ${layer_target})
    message(FATAL_ERROR "${folder} belongs to no layer of the program")
  endif()
  target_sources(${layer_target} PRIVATE ${sources})
  zelm_area_files(${layer_target} ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE zelm_program ${layer_target}_includes)
  if(A_PRIVATE_LIBS)
    target_link_libraries(${layer_target} PRIVATE ${A_PRIVATE_LIBS})
    target_link_libraries(zelm_program PRIVATE ${A_PRIVATE_LIBS})
  endif()
endfunction()

# The tests include the whole of Qt Widgets and Qt Test, and that parsing outweighed their own
# code: the Qt headers are precompiled once, by zelm_qt_headers, and every test reuses them. The
# compiler uses a precompiled header only where the macros it was made with are defined the same,
# so it is made by a target of its own with the Qt macros alone (Qt Test's macros name each test's
# own folder and stay out); -Winvalid-pch, which CMake passes, warns where a test cannot use it.
# The program's own sources include a few Qt headers each and compile as fast without it.
#
# Test code is compiled unoptimised (the program's library it drives keeps its optimisation): a
# test runs once and waits on the program, and optimising it took a third of its compile. The
# precompiled headers are made the same way, since the compiler uses them only with the same
# optimisation.
set(ZELM_TEST_CODE_OPTIONS -O0)
function(zelm_qt_headers)
  add_library(zelm_qt_headers OBJECT ${CMAKE_SOURCE_DIR}/cmake/qt_headers.cpp)
  target_compile_options(zelm_qt_headers PRIVATE ${ZELM_TEST_CODE_OPTIONS})
  target_link_libraries(zelm_qt_headers PRIVATE Qt6::Widgets)
  target_precompile_headers(zelm_qt_headers PRIVATE <QtWidgets/QtWidgets> <QtCore/QtCore> <QtGui/QtGui>)
  # Its source includes as the program's do (zelm_include_check); the other files of its folder are
  # the build's own scripts, which compile nothing.
  zelm_include_check(zelm_qt_headers)
  set(ZELM_QT_HEADERS_PCH ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/zelm_qt_headers.dir/cmake_pch.hxx
      CACHE INTERNAL "the header zelm_qt_headers precompiles")
endfunction()

# zelm_use_qt_headers(<target>): <target> compiles with the precompiled Qt headers. Their header
# holds no class of ours, so moc does not read it (reading the whole of Qt took each target a
# couple of seconds); and the moc sources CMake gathers for a target, empty where a test includes
# its own, compile without loading the large precompiled header.
function(zelm_use_qt_headers target)
  target_precompile_headers(${target} REUSE_FROM zelm_qt_headers)
  target_compile_options(${target} PRIVATE ${ZELM_TEST_CODE_OPTIONS})
  get_target_property(bin ${target} BINARY_DIR)
  set_source_files_properties(${ZELM_QT_HEADERS_PCH} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOMOC ON)
  set_source_files_properties(${bin}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# zelm_area_tests(LIBS ...): one QtTest executable per *_test.cpp in the folder, each a CTest test
# run on the offscreen platform, its sources those of a test of the folder (zelm_test_sources).
function(zelm_area_tests)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  if(A_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zelm_area_tests: no such argument: ${A_UNPARSED_ARGUMENTS}")
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    zelm_test_sources(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${A_LIBS})
    zelm_use_qt_headers(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELM_DATA_DIR=${ZELM_BIN_DIR};ZELM_FIT_CHECK=1;ZELM_KEYBOARD_CHECK=1"
      TIMEOUT 300)
  endforeach()
endfunction()

# zelm_test_sources(<target> <folder> <lib>...): <target>'s sources compile as a test of the tests'
# <folder>: <lib>s are the areas the test drives (zelm_area_library's names) and any other library
# it links; it sees the program as those areas see it, the test support and its own folder
# ("tests/<folder>/..."), and fails to compile where it includes anything else. It compiles only
# once the includes check has read its sources and every file of <folder> (zelm_include_check):
# a path that climbs out of the folder, or an absolute one, would reach past what it sees.
function(zelm_test_sources target folder)
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${folder})
  string(REPLACE "/" "_" own ${relative})
  if(NOT TARGET zelm_${own}_includes)
    zelm_include_root(zelm_${own}_includes ${relative} ${relative})
  endif()
  target_link_libraries(${target} PRIVATE Qt6::Test zelm_test_support zelm_${own}_includes ${ARGN})
  zelm_folder_check(${target} ${folder})
endfunction()

# zelm_fuzz_sources(<target> <folder>): <target> compiles as a fuzz target of <folder>, its replay
# or its libFuzzer build, only once the includes check has read its sources and every file of
# <folder>, the corpora among them (zelm_include_check). A libFuzzer build compiles the program's
# sources it tries into itself: it reads them among its sources, and waits as well for the checks
# of the program's layers, which read the headers they include.
function(zelm_fuzz_sources target folder)
  zelm_folder_check(${target} ${folder})
  get_property(layers GLOBAL PROPERTY ZELM_LAYERS)
  foreach(layer ${layers})
    zelm_layer_target(${layer} layer_target)
    add_dependencies(${target} ${layer_target}_include_check)
  endforeach()
endfunction()
