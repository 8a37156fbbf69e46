# One folder = one library. Sources are every *.cpp of the folder and of its
# sub-folders (groups such as tables/common/) that is not a test; tests are
# the *_test.cpp files among them, built into one test binary registered with
# CTest. A sub-folder with a CMakeLists.txt of its own is a library of its own
# and is left out. The library's classes are registered by a function written
# from its headers (vrq_declared_classes below).
#
#   folder_library(NAME platform_runtime DEPS platform_os [TEST_DEPS ...]
#                  [QT_TEST_DEPS ...] [ONE_TEST])
#
# ONE_TEST registers the test binary as one CTest test instead of one per
# test case, for tests that share an expensive fixture (a server the binary
# starts once).
#
# TESTS_APART names sub-folders whose tests are a binary of their own,
# <NAME>_<sub>_tests (linking the same), so that a part of a large library
# can be tested without the rest of its tests (the checked build runs one
# such part).
#
# The *_qt_test.cpp files, the library's windows on the Qt backend, are a
# test binary of their own, <NAME>_qt_tests (vrq_qt_tests below), built when
# the Qt backend is: it links the library, TEST_DEPS, QT_TEST_DEPS and the
# backend, so the headless tests build and run without Qt.
function(folder_library)
  cmake_parse_arguments(F "ONE_TEST" "NAME" "DEPS;TEST_DEPS;QT_TEST_DEPS;TESTS_APART" ${ARGN})
  vrq_folder_sources(_all)
  vrq_split_tests("${_all}" _src _tests)
  vrq_split_qt_tests("${_tests}" _tests _qt_tests)
  set(_apart_binaries "")
  foreach(_sub ${F_TESTS_APART})
    set(_part "")
    foreach(f ${_tests})
      get_filename_component(_abs ${f} ABSOLUTE)
      if(_abs MATCHES "^${CMAKE_CURRENT_SOURCE_DIR}/${_sub}/")
        list(APPEND _part ${f})
      endif()
    endforeach()
    if(_part)
      list(REMOVE_ITEM _tests ${_part})
      set(_name ${F_NAME}_${_sub}_tests)
      set(_files_${_name} ${_part})
      list(APPEND _apart_binaries ${_name})
    endif()
  endforeach()
  add_library(${F_NAME} STATIC ${_src})
  vrq_archive_when_changed(${F_NAME})
  vrq_unity(${F_NAME})
  vrq_checked_library(${F_NAME})
  vrq_library_pch(${F_NAME})
  vrq_declared_classes(${F_NAME})
  target_include_directories(${F_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${F_NAME} PUBLIC ${F_DEPS} Threads::Threads)
  if(VRQ_BUILD_TESTS AND _tests)
    add_executable(${F_NAME}_tests ${_tests})
    target_link_libraries(${F_NAME}_tests PRIVATE ${F_NAME} ${F_TEST_DEPS} GTest::gtest GTest::gtest_main)
    vrq_test_target_options(${F_NAME}_tests)
    vrq_unity(${F_NAME}_tests)
    if(F_ONE_TEST AND NOT ${F_NAME}_tests IN_LIST VRQ_TESTS_ELSEWHERE)
      add_test(NAME ${F_NAME}_tests COMMAND ${F_NAME}_tests)
      set_tests_properties(${F_NAME}_tests PROPERTIES TIMEOUT 300)
    else()
      vrq_discover_tests(${F_NAME}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
  endif()
  foreach(_name ${_apart_binaries})
    if(VRQ_BUILD_TESTS)
      add_executable(${_name} ${_files_${_name}})
      target_link_libraries(${_name} PRIVATE ${F_NAME} ${F_TEST_DEPS} GTest::gtest GTest::gtest_main)
      vrq_test_target_options(${_name})
      vrq_unity(${_name})
      vrq_discover_tests(${_name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
  endforeach()
  if(_qt_tests)
    vrq_qt_tests(${F_NAME}_qt_tests ${_qt_tests} LIBS ${F_NAME} ${F_TEST_DEPS} ${F_QT_TEST_DEPS})
  endif()
endfunction()

# A static library's file is replaced only when its contents change
# (cmake/archive, made the archive rule in the root CMakeLists.txt), and
# ninja looks at the file again after the step: a header changed without
# changing the objects of a library (a declaration added, a comment) then
# relinks none of the programs that link it. Ninja looks again after a link
# step only when the step has a byproduct, hence the stamp.
function(vrq_archive_when_changed target)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/archived.stamp)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    BYPRODUCTS ${_stamp}
    VERBATIM)
endfunction()

# A test binary of windows on the Qt backend: the files given, linked with
# LIBS, the Qt backend and GoogleTest, registered with CTest on Qt's
# offscreen platform. Their tests run one at a time across every such
# binary (the lock qt_windows): those that drive windows on an X server of
# their own wait on screen updates, which a loaded machine can starve. They
# are one chain, so they are given a high cost: a parallel ctest starts them
# first and runs the other tests beside them, instead of running the chain
# alone at the end with the other cores idle. The files are compiled in
# batches as the other tests are: each keeps its code in a namespace of its
# own (named after the file), so batch mates share no private name. Not
# built without the Qt backend or the tests.
function(vrq_qt_tests target)
  cmake_parse_arguments(Q "" "" "LIBS" ${ARGN})
  if(NOT VRQ_BUILD_TESTS OR NOT TARGET platform_gui_qt OR NOT Q_UNPARSED_ARGUMENTS)
    return()
  endif()
  add_executable(${target} ${Q_UNPARSED_ARGUMENTS})
  vrq_test_target_options(${target})
  vrq_unity(${target})
  target_link_libraries(${target} PRIVATE ${Q_LIBS} platform_gui_qt GTest::gtest GTest::gtest_main)
  vrq_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen" RESOURCE_LOCK qt_windows COST 1000)
endfunction()

# Registers a GoogleTest binary's cases with CTest (gtest_discover_tests and
# its arguments), or, for a binary named in VRQ_TESTS_ELSEWHERE, leaves it out
# of the default build and registers nothing: an unbuilt binary's discovery
# would stand in CTest as a test that fails.
function(vrq_discover_tests target)
  if(target IN_LIST VRQ_TESTS_ELSEWHERE)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  gtest_discover_tests(${target} ${ARGN})
endfunction()

# The library's class registration, written from its headers by
# cmake/declared_classes.py: declared_classes::register_<folder>() calls the
# static_class() of every class a header of the folder declares with
# RT_CLASS, and register_<folder>_<sub>() those of a sub-folder's headers
# (<folder> is the folder below src/ as an identifier: tables/windows gives
# tables_windows). The folder's register function calls it, through
# "declared_classes/<folder>.h". The same file defines each class's
# rt_members(), the rows of the members its header marks (RT_METHOD,
# RT_IVAR ...). The files are written again when a file of the folder
# changes, but only rewritten when their text changes; a new file is found
# at the next build (CONFIGURE_DEPENDS).
# The script also writes the folder's names, into the source tree where they
# are checked in: each class header's names in its classes' own scopes at
# namespace scope (foo.h gives foo.names.h: names::FOO::Msg::INIT(),
# names::FOO::Fld::CODE() ..., a header that needs no class, so that a file
# that only names them does not compile again when foo.h changes) and a
# folder's names of no class, one header a kind beside its names.list
# (names.cls.h, names.msg.h ...), so that a member marked in a class compiles
# again only the files that use that class's names. They are the command's
# byproducts, as the list names/<folder>.tree that the script keeps says
# (the configure writes the files once when there is no list yet, and a
# build that changes the list has the next build configure again), and never
# the script's input; scripts/name-constants --check holds the checked-in
# copy to what the script writes.
function(vrq_declared_classes target)
  vrq_folder_files(_headers "*.h")
  # The name headers the script writes beside the class headers are its
  # output, never its input.
  list(FILTER _headers EXCLUDE REGEX "(\\.names|/names\\.[a-z]+)\\.h$")
  vrq_folder_files(_sources "*.cpp")
  vrq_folder_files(_lists "names.list")
  # The main window's command table gives the folder's own header its commands.
  file(GLOB _rows CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/commandrows/*.rows)
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "${_rel}" _id)
  set(_out ${CMAKE_BINARY_DIR}/generated)
  set(_script ${PROJECT_SOURCE_DIR}/cmake/declared_classes.py)
  set(_command ${Python3_EXECUTABLE} ${_script} ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR} ${_out}
               ${_headers} ${_sources} ${_lists} ${_rows})
  # The name headers written into the source tree (checked in), as the list
  # names/<folder>.tree says.
  set(_tree_list ${_out}/names/${_id}.tree)
  if(NOT EXISTS ${_tree_list})
    execute_process(COMMAND ${_command} RESULT_VARIABLE _written)
    if(NOT _written EQUAL 0)
      message(FATAL_ERROR "cmake/declared_classes.py could not write the names of ${_rel}")
    endif()
  endif()
  file(STRINGS ${_tree_list} _tree)
  list(TRANSFORM _tree PREPEND ${PROJECT_SOURCE_DIR}/src/)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_tree_list})
  set(_stamp ${_out}/declared_classes/${_id}.stamp)
  add_custom_command(
    OUTPUT ${_out}/declared_classes/${_id}.cpp ${_out}/declared_classes/${_id}.h ${_stamp}
    BYPRODUCTS ${_tree}
    COMMAND ${_command}
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_script} ${_headers} ${_sources} ${_lists} ${_rows}
    COMMENT "Class registration and names of ${_rel}"
    VERBATIM)
  # The script is the only tool the command runs, and it reads sources only:
  # the command waits for nothing the target links. Attached to the target
  # alone, it would wait for every library the target links to be brought up
  # to date, and every object of the target with it (each waits for the
  # folder's names), so that after a change of a widely used header the
  # libraries would compile one after another instead of side by side.
  # A command several targets share waits only for what all of them wait for.
  add_custom_target(${target}_names DEPENDS ${_out}/declared_classes/${_id}.cpp ${_out}/declared_classes/${_id}.h ${_stamp})
  add_dependencies(${target} ${target}_names)
  target_sources(${target} PRIVATE ${_out}/declared_classes/${_id}.cpp ${_out}/declared_classes/${_id}.h)
  set_source_files_properties(${_out}/declared_classes/${_id}.cpp TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_include_directories(${target} PUBLIC ${_out})
endfunction()

# Test code is compiled lightly (VRQ_TEST_OPTIMIZE; the code under test
# keeps its own flags) and with GoogleTest precompiled: most of a test
# file's compile time is spent in GoogleTest's headers otherwise. The test
# binaries share one precompiled header (made once by vrq_test_pch); those
# built with Qt's flags make their own (QT_FLAGS).
#
# The test code carries no path of the checkout, so that the compiler cache
# gives its objects to every clone and worktree: the paths the tests need
# come from vrq_test_paths (platform/os/testpaths), which each test binary
# links, and __FILE__ (GoogleTest's failure reports) is relative to the
# checkout.
function(vrq_test_flags target)
  target_compile_options(${target} PRIVATE ${VRQ_TEST_OPTIMIZE} -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
  vrq_checked_flags(${target} TEST)
  # Batched test files: gcc takes the included .cpp files for headers and
  # warns that a test derives from a fixture of a file's unnamed namespace.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# GoogleTest and the standard headers most test files include themselves or
# through the test kits (files, streams, threads, clocks, random numbers).
set(VRQ_TEST_PCH_HEADERS
  <gtest/gtest.h> <string> <vector> <memory> <algorithm> <chrono> <cmath> <cstring>
  <deque> <filesystem> <fstream> <numeric> <random> <span> <thread>)

function(vrq_test_target_options target)
  cmake_parse_arguments(T "QT_FLAGS" "" "" ${ARGN})
  vrq_test_flags(${target})
  target_link_libraries(${target} PRIVATE vrq_test_paths)
  if(T_QT_FLAGS)
    target_precompile_headers(${target} PRIVATE ${VRQ_TEST_PCH_HEADERS})
  else()
    vrq_shared_pch(${target} vrq_test_pch cmake/test_pch.cpp VRQ_TEST_PCH_HEADERS
                   LIBS GTest::gtest FLAGS vrq_test_flags)
  endif()
endfunction()

# Points a target at a precompiled header that many targets share: made once,
# as an object library of one source (under cmake/), given first the
# libraries and then the flags function named, with the headers of the list
# variable named.
function(vrq_shared_pch target pch source headers)
  cmake_parse_arguments(P "" "FLAGS" "LIBS" ${ARGN})
  if(NOT TARGET ${pch})
    add_library(${pch} OBJECT ${PROJECT_SOURCE_DIR}/${source})
    if(P_LIBS)
      target_link_libraries(${pch} PRIVATE ${P_LIBS})
    endif()
    if(P_FLAGS)
      cmake_language(CALL ${P_FLAGS} ${pch})
    endif()
    target_precompile_headers(${pch} PRIVATE ${${headers}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# Library code is compiled with the standard headers that nearly every file
# of the house includes (through platform/runtime's object and value headers)
# precompiled: a cold build parsed them once per batch, about two seconds of
# the compiler's time each. One precompiled header serves every library,
# so it is made once (vrq_lib_pch); it holds only standard headers, so a
# change in the house's own headers recompiles no more than it did. The
# checked libraries of a build of checked libraries are compiled with other
# flags: they share a header of their own, made with those flags
# (vrq_checked_lib_pch).
#
# The header is made in the first library's folder in every build, checked
# or not: its path is part of each user's command line, so a build of
# checked libraries, whose first library is checked, gets the other
# libraries' objects back from the compiler cache only when the path is the
# one the main build gave them.
set(VRQ_LIBRARY_PCH_HEADERS
  <algorithm> <array> <atomic> <functional> <limits> <memory> <optional> <ostream>
  <span> <string> <string_view> <tuple> <unordered_map> <utility> <vector>)

function(vrq_library_pch target)
  if(NOT TARGET vrq_lib_pch)
    # Made first in every build, checked or not (see above).
    add_library(vrq_lib_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/lib_pch.cpp)
    target_precompile_headers(vrq_lib_pch PRIVATE ${VRQ_LIBRARY_PCH_HEADERS})
  endif()
  if(target IN_LIST VRQ_CHECKED_LIBRARIES)
    vrq_shared_pch(${target} vrq_checked_lib_pch cmake/lib_pch.cpp VRQ_LIBRARY_PCH_HEADERS FLAGS vrq_checked_flags)
  else()
    vrq_shared_pch(${target} vrq_lib_pch cmake/lib_pch.cpp VRQ_LIBRARY_PCH_HEADERS)
  endif()
endfunction()

# A library named in VRQ_CHECKED_LIBRARIES is compiled checked (see the root
# CMakeLists.txt). A library left out must carry no invariant check of its
# own: the run that is there to check it would not.
function(vrq_checked_library target)
  if(NOT VRQ_CHECKED_LIBRARIES)
    return()
  endif()
  if(target IN_LIST VRQ_CHECKED_LIBRARIES)
    vrq_checked_flags(${target})
    return()
  endif()
  vrq_folder_files(_headers "*.h")
  vrq_folder_files(_sources "*.cpp")
  # The tests and their kits are test code, compiled checked with the tests.
  foreach(f ${_headers} ${_sources})
    if(f MATCHES "_test\\.cpp$|_testkit\\.h$")
      continue()
    endif()
    file(STRINGS ${f} _hits REGEX "VRQ_INVARIANT|VRQ_CHECKED_ONLY|VRQ_FORM_CHECK|ifdef VRQ_CHECKED" LIMIT_COUNT 1)
    if(_hits)
      message(FATAL_ERROR "${f} carries invariant checks, but ${target} is not in VRQ_CHECKED_LIBRARIES")
    endif()
  endforeach()
endfunction()

# The checked compile of a target when only some libraries are checked: the
# invariant checks and assert on, VRQ_CHECKED_FLAGS, at VRQ_CHECKED_OPTIMIZE
# for a library and VRQ_CHECKED_TEST_OPTIMIZE for test code.
function(vrq_checked_flags target)
  cmake_parse_arguments(C "TEST" "" "" ${ARGN})
  if(NOT VRQ_CHECKED_LIBRARIES)
    return()
  endif()
  separate_arguments(_flags UNIX_COMMAND "${VRQ_CHECKED_FLAGS}")
  if(C_TEST)
    set(_opt ${VRQ_CHECKED_TEST_OPTIMIZE})
  else()
    set(_opt ${VRQ_CHECKED_OPTIMIZE})
  endif()
  target_compile_definitions(${target} PRIVATE VRQ_CHECKED)
  target_compile_options(${target} PRIVATE ${_opt} -UNDEBUG ${_flags})
endfunction()

# Batches of a target's files compiled as one unit (VRQ_UNITY_BUILD): up to
# eight files each.
#
# With VRQ_UNITY_HUB_BATCHES off, a batch holds files of one sub-folder,
# never of two, so that a change in one group of files does not recompile
# another group's batch.
#
# With VRQ_UNITY_HUB_BATCHES (the default), vrq_unity only marks the target and
# vrq_unity_batches, called once all folders are read, parts every marked
# target's files into batches (cmake/unity_batches.py): the files that
# include the same widely used headers (VRQ_UNITY_HUBS) are batched together
# across sub-folders, so that a change in one of them recompiles the files
# that use it and not others that shared their sub-folder; within that, a
# sub-folder's files stay together, and no target has more batches than
# batches of one sub-folder each would make.
#
# In a build of checked libraries with VRQ_CHECKED_UNITY_SIZE, the checked
# libraries and the test binaries are parted into fewer, larger batches
# instead (vrq_unity_large); the other libraries keep the main build's
# batches, so that the compiler cache gives their objects back from it.
# With VRQ_TEST_UNITY_SIZE, a test binary (a target named *_tests) is parted
# into such batches in any build; the libraries keep theirs.
function(vrq_unity target)
  if(NOT VRQ_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(VRQ_CHECKED_LIBRARIES AND VRQ_CHECKED_UNITY_SIZE GREATER 0)
    get_target_property(_type ${target} TYPE)
    if(target IN_LIST VRQ_CHECKED_LIBRARIES OR _type STREQUAL "EXECUTABLE")
      vrq_unity_large(${target} ${VRQ_CHECKED_UNITY_SIZE})
      return()
    endif()
  endif()
  if(VRQ_TEST_UNITY_SIZE GREATER 0 AND target MATCHES "_tests$")
    vrq_unity_large(${target} ${VRQ_TEST_UNITY_SIZE})
    return()
  endif()
  if(VRQ_LIBRARY_UNITY_SIZE GREATER 0)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "STATIC_LIBRARY")
      vrq_unity_large(${target} ${VRQ_LIBRARY_UNITY_SIZE})
      return()
    endif()
  endif()
  if(VRQ_UNITY_HUB_BATCHES)
    set_property(GLOBAL APPEND PROPERTY VRQ_UNITY_TARGETS ${target})
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  foreach(f ${_sources})
    if(NOT f MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(_abs ${f} ABSOLUTE)
    get_filename_component(_dir ${_abs} DIRECTORY)
    file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_dir})
    string(MAKE_C_IDENTIFIER "${_rel}" _key)
    if(NOT DEFINED _count_${_key})
      set(_count_${_key} 0)
    endif()
    math(EXPR _batch "${_count_${_key}} / 8")
    math(EXPR _count_${_key} "${_count_${_key}} + 1")
    set_source_files_properties(${f} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${_key}_${_batch}")
  endforeach()
endfunction()

# The target's files in batches of about size files across its sub-folders,
# for a build that is always cold (the checked build of scripts/sanitize):
# each batch parses the headers its files share once, and an edit that
# recompiles a large batch costs nothing there. Files are taken sub-folder
# by sub-folder, so that a batch mixes as few groups of files as it can, and
# the batches are of even size.
function(vrq_unity_large target size)
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_keyed "")
  foreach(f ${_sources})
    if(NOT f MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(_abs ${f} ABSOLUTE BASE_DIR ${_dir})
    get_filename_component(_sub ${_abs} DIRECTORY)
    get_filename_component(_name ${_abs} NAME)
    # Sorted by folder first, then name: each folder's files stay together.
    list(APPEND _keyed "${_sub}|${_name}")
  endforeach()
  list(SORT _keyed)
  list(LENGTH _keyed _count)
  if(_count EQUAL 0)
    return()
  endif()
  math(EXPR _batches "(${_count} + ${size} - 1) / ${size}")
  set(_i 0)
  foreach(k ${_keyed})
    string(REPLACE "|" "/" _abs "${k}")
    math(EXPR _batch "${_i} * ${_batches} / ${_count}")
    math(EXPR _i "${_i} + 1")
    set_source_files_properties(${_abs} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${target}_${_batch}")
  endforeach()
endfunction()

# The headers whose users are batched apart (relative to src/): included by
# hundreds of files across the libraries, or by many of one library; and
# the table classes that the most files use (the class itself, not only its
# names), so that a line added to one compiles again the few batches of its
# users.
set(VRQ_UNITY_HUBS
  core/dbfserver.h
  tables/kit/values.h
  tables/kit/byname.h
  tables/kit/settings.h
  tables/accounts/ledger.h
  tables/accounts/books.h
  tables/accounts/chart.h
  tables/accounts/links.h
  tables/accounts/vouchers.h
  tables/accounts/vat.h
  tables/common/party.h
  tables/common/product.h
  tables/common/batch.h
  tables/kn-stock/notes.h
  tables/kn-stock/stock.h
  tables/second-edition-stock/challan.h
  tables/second-edition-stock/cstock.h)

# The batches a change of one hub may compile again: the users of a hub few
# enough to fill so many batches are gathered into that many where the
# batches' size and their private helpers allow (unity_batches.py --most).
set(VRQ_UNITY_HUB_MOST_BATCHES 13)

function(vrq_unity_batches)
  get_property(_targets GLOBAL PROPERTY VRQ_UNITY_TARGETS)
  if(NOT _targets)
    return()
  endif()
  set(_rows "")
  foreach(target ${_targets})
    get_target_property(_sources ${target} SOURCES)
    get_target_property(_dir ${target} SOURCE_DIR)
    set(_kept "")
    set(_dirs "")
    foreach(f ${_sources})
      if(NOT f MATCHES "\\.cpp$")
        continue()
      endif()
      get_source_file_property(_skip ${f} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      if(_skip)
        continue()
      endif()
      get_filename_component(_abs ${f} ABSOLUTE BASE_DIR ${_dir})
      list(APPEND _kept ${_abs})
      get_filename_component(_sub ${_abs} DIRECTORY)
      string(MAKE_C_IDENTIFIER "${_sub}" _key)
      if(NOT DEFINED _count_${_key})
        set(_count_${_key} 0)
        list(APPEND _dirs ${_key})
      endif()
      math(EXPR _count_${_key} "${_count_${_key}} + 1")
    endforeach()
    # What batches of one sub-folder each would make: the target's budget.
    set(_limit 0)
    foreach(k ${_dirs})
      math(EXPR _limit "${_limit} + (${_count_${k}} + 7) / 8")
      unset(_count_${k})
    endforeach()
    foreach(f ${_kept})
      string(APPEND _rows "${target}\t${_limit}\t${f}\n")
    endforeach()
  endforeach()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/cmake/unity_batches.py)
  set(_in ${CMAKE_BINARY_DIR}/unity_sources.txt)
  set(_out ${CMAKE_BINARY_DIR}/unity_batches.cmake)
  file(WRITE ${_in} "${_rows}")
  set(_hubs "")
  foreach(h ${VRQ_UNITY_HUBS})
    list(APPEND _hubs --hub ${h})
  endforeach()
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/unity_batches.py
            --src ${PROJECT_SOURCE_DIR}/src --size 8 --most ${VRQ_UNITY_HUB_MOST_BATCHES} ${_hubs} ${_in} ${_out}
    RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "cmake/unity_batches.py failed (${_rc})")
  endif()
  include(${_out})
endfunction()

# The .cpp files parted into sources (out_src) and tests (out_tests, the
# *_test.cpp files).
function(vrq_split_tests files out_src out_tests)
  set(_src "")
  set(_tests "")
  foreach(f ${files})
    if(f MATCHES "_test\\.cpp$")
      list(APPEND _tests ${f})
    else()
      list(APPEND _src ${f})
    endif()
  endforeach()
  set(${out_src} ${_src} PARENT_SCOPE)
  set(${out_tests} ${_tests} PARENT_SCOPE)
endfunction()

# The tests parted into those of the headless backend (out_tests) and those
# of the Qt backend (out_qt, the *_qt_test.cpp files).
function(vrq_split_qt_tests files out_tests out_qt)
  set(_tests "")
  set(_qt "")
  foreach(f ${files})
    if(f MATCHES "_qt_test\\.cpp$")
      list(APPEND _qt ${f})
    else()
      list(APPEND _tests ${f})
    endif()
  endforeach()
  set(${out_tests} ${_tests} PARENT_SCOPE)
  set(${out_qt} ${_qt} PARENT_SCOPE)
endfunction()

# Every *.cpp of the current folder and its sub-folders, except those under a
# sub-folder that has a CMakeLists.txt of its own and the test kits' sources
# (*_testkit.cpp), which the folder's CMakeLists.txt builds as a library of
# test code for the test binaries that use the kit.
function(vrq_folder_sources out)
  vrq_folder_files(_kept "*.cpp")
  list(FILTER _kept EXCLUDE REGEX "_testkit\\.cpp$")
  set(${out} ${_kept} PARENT_SCOPE)
endfunction()

# The files matching pattern in the current folder and its sub-folders,
# except those under a sub-folder that has a CMakeLists.txt of its own.
function(vrq_folder_files out pattern)
  file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  set(_kept "")
  foreach(f ${_found})
    get_filename_component(_dir ${f} DIRECTORY)
    set(_own FALSE)
    while(NOT _dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      if(EXISTS ${_dir}/CMakeLists.txt)
        set(_own TRUE)
        break()
      endif()
      get_filename_component(_dir ${_dir} DIRECTORY)
    endwhile()
    if(NOT _own)
      list(APPEND _kept ${f})
    endif()
  endforeach()
  set(${out} ${_kept} PARENT_SCOPE)
endfunction()
