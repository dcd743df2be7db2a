# Build conventions shared by every folder: one static library per folder,
# one test executable per tested folder, strict warnings, reproducible floats.

set(RUV_WARNINGS -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
    -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)

# No fused multiply-add and no fast-math, so that results agree across
# compilers and optimisation levels.
add_compile_options(-ffp-contract=off -fno-fast-math)

# Array cells are bounds-checked in Debug and under the sanitizers, where a
# stray index should stop the run at the faulty access; Release indexes plainly.
add_compile_definitions($<$<CONFIG:Debug>:RUV_CHECKED_ARRAYS>)
if(RUV_SANITIZE OR RUV_FUZZ)
  add_compile_definitions(RUV_CHECKED_ARRAYS)
endif()

# Fuzzing (./dev fuzz, clang only): every library instrumented for libFuzzer
# under both sanitizers; the fuzz/ folder then builds its targets.
if(RUV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(RUV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds every immediate subdirectory of DIR that has a CMakeLists.txt, so a new
# folder joins the build without editing a shared list.
function(ruv_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt
       AND NOT child MATCHES "^(build|\\.)")
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# ruv_library(NAME <target> [DEPS <targets...>] [PACKAGES <pkg-config names...>])
# A static library of every .cpp file in the calling folder.
function(ruv_library)
  cmake_parse_arguments(A "" "NAME" "DEPS;PACKAGES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${A_NAME} STATIC ${sources})
  target_include_directories(${A_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${A_NAME} PRIVATE ${RUV_WARNINGS})
  target_link_libraries(${A_NAME} PUBLIC ${A_DEPS})
  if(A_PACKAGES)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(${A_NAME}_pkgs REQUIRED IMPORTED_TARGET ${A_PACKAGES})
    target_link_libraries(${A_NAME} PUBLIC PkgConfig::${A_NAME}_pkgs)
  endif()
endfunction()

# ruv_test(NAME <target> LABEL <label> [DEPS <targets...>])
# One GoogleTest executable of every .cpp file in the calling folder; each
# test case is registered with ctest under the folder's label. Tests run with
# the test folder's build directory as working directory, so files they write
# (PNG renderings among them) stay in the test output.
function(ruv_test)
  cmake_parse_arguments(A "" "NAME;LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${A_NAME} ${sources})
  target_compile_options(${A_NAME} PRIVATE ${RUV_WARNINGS})
  target_compile_definitions(${A_NAME} PRIVATE
    RUV_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    RUV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${A_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${A_LABEL}
    DISCOVERY_MODE PRE_TEST)
endfunction()

# ruv_resource_scripts(TARGET <target> SCRIPTS <script.rc...> [INCLUDES <dirs...>])
# Compiles each resource script into C++ tables and builds them into the
# target, where they register themselves at start-up. A fault in a script
# fails the build with its file and line.
function(ruv_resource_scripts)
  cmake_parse_arguments(A "" "TARGET" "SCRIPTS;INCLUDES" ${ARGN})
  set(include_args)
  foreach(dir IN LISTS A_INCLUDES)
    list(APPEND include_args -I ${dir})
  endforeach()
  foreach(script IN LISTS A_SCRIPTS)
    get_filename_component(script ${script} ABSOLUTE)
    get_filename_component(stem ${script} NAME_WE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/rc/${A_TARGET}_${stem}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/rc
      COMMAND resource_compiler ${include_args} -o ${out} -d ${out}.d ${script}
      DEPENDS resource_compiler ${script}
      DEPFILE ${out}.d
      COMMENT "Compiling resource script ${stem}.rc"
      VERBATIM)
    target_sources(${A_TARGET} PRIVATE ${out})
  endforeach()
  target_link_libraries(${A_TARGET} PRIVATE platform_resources)
endfunction()

# ruv_benchmark(NAME <target> [DEPS <targets...>]): built, never run by ctest.
function(ruv_benchmark)
  cmake_parse_arguments(A "" "NAME" "DEPS;SOURCES" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${A_NAME} ${A_SOURCES})
  target_compile_options(${A_NAME} PRIVATE ${RUV_WARNINGS})
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} benchmark::benchmark)
endfunction()

# The layers below the windows — foundation, the optical core, the build
# tools' libraries and each subsystem's computations, with their tests —
# must link no window, GDI, font or printing library (a subsystem's windows
# and their tests are in its windows/ folder). ruv_check_layers walks the
# whole link graph once every folder is added and fails the configure when
# one of them reaches such a library, so that a new dependency can't break
# the rule silently.
set(RUV_UI_FREE_FOLDERS
    foundation optics tools tests/foundation tests/optics tests/ui_free analysis tests/analysis
    synthesis tests/synthesis optimization tests/optimization properties tests/properties view3d
    tests/view3d animation tests/animation editor tests/editor)
# Libraries of a folder whose windows live in a library of their own.
set(RUV_UI_FREE_TARGETS analysis synthesis)
set(RUV_UI_TARGETS platform_win platform_gdi platform_controls platform_framework
    platform_display)
# Libraries found by their file or package name, in any spelling.
set(RUV_UI_LIBRARY_PATTERN "freetype|fontconfig|cairo")
# A tool that demonstrates the platform layer is not below it.
set(RUV_UI_FREE_EXCEPTIONS platform_demo)

# The targets defined in DIR and the folders below it, but for the windows/
# folders of the subsystems.
function(ruv_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    get_filename_component(name ${sub} NAME)
    if(name STREQUAL "windows")
      continue()
    endif()
    ruv_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# What TARGET links, direct and through its interface, as target names or
# library files: generator expressions that only mark how an item is linked
# are taken off, and the scope markers CMake adds are left out.
function(ruv_link_items target out)
  set(items)
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND items ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND items ${interface})
  endif()
  set(result)
  foreach(item IN LISTS items)
    string(REGEX REPLACE "^\\$<LINK_LIBRARY:[^,>]*,(.*)>$" "\\1" item "${item}")
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item STREQUAL "" OR item MATCHES "^::@")
      continue()
    endif()
    list(APPEND result "${item}")
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Fails the configure with the chain of links when START reaches a library of
# the user interface.
function(ruv_check_ui_free start)
  set(queue ${start})
  set(seen ${start})
  set(via_${start} ${start})
  while(queue)
    list(POP_FRONT queue current)
    set(chain "${via_${current}}")
    string(TOLOWER "${current}" lower)
    get_filename_component(file "${lower}" NAME)
    if(current IN_LIST RUV_UI_TARGETS OR file MATCHES "${RUV_UI_LIBRARY_PATTERN}")
      message(FATAL_ERROR "${start} links ${current} (${chain}): foundation, the optical "
        "core, the tools and the subsystems' computations link no window, GDI, font or "
        "printing library")
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    ruv_link_items(${current} items)
    foreach(item IN LISTS items)
      if(NOT item IN_LIST seen)
        list(APPEND seen "${item}")
        list(APPEND queue "${item}")
        set("via_${item}" "${chain} -> ${item}")
      endif()
    endforeach()
  endwhile()
endfunction()

# What the sources of each of those layers may include of the project's own
# headers: "<folder>:<folders it may include from>", its own among them. A
# folder ending in "/*" stands for the files directly in it, not those of
# its subfolders (the windows of the synthesis), on either side.
set(RUV_INCLUDE_RULES
  "foundation:foundation platform/system"
  "optics:optics foundation platform/system"
  "tools:tools optics foundation platform/system"
  # The analyses keep the view and scale as the numbers of their menu items.
  "analysis/*:analysis/* optics foundation platform/system resources/*"
  "synthesis/*:synthesis/* optics foundation platform/system platform/bmp"
  "optimization/*:optimization/* analysis/* editor/* foundation optics"
  "properties/*:properties/* foundation optics platform/system"
  "view3d/*:view3d/* foundation platform/system"
  "animation/*:animation/* foundation optics platform/system"
  "editor/*:editor/* foundation optics platform/system")
set(RUV_INCLUDE_EXCEPTIONS tools/platform_demo)

# Fails the configure, naming the file and the header, when a source of the
# layer includes a project header from a folder the rule does not allow.
function(ruv_check_includes rule)
  string(REPLACE ":" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  if(folder MATCHES "/\\*$")
    string(REGEX REPLACE "/\\*$" "" folder "${folder}")
    file(GLOB files ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  else()
    file(GLOB_RECURSE files ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  endif()
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
    set(excepted FALSE)
    foreach(exception IN LISTS RUV_INCLUDE_EXCEPTIONS)
      if(relative MATCHES "^${exception}/")
        set(excepted TRUE)
      endif()
    endforeach()
    if(excepted)
      continue()
    endif()
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" top "${header}")
      # Only the project's own headers: their first folder is one of ours.
      if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${top})
        continue()
      endif()
      set(ok FALSE)
      foreach(prefix IN LISTS allowed)
        set(pattern "[^/]+(/[^/]+)*")
        if(prefix MATCHES "/\\*$")
          string(REGEX REPLACE "/\\*$" "" prefix "${prefix}")
          set(pattern "[^/]+")
        endif()
        if(header MATCHES "^${prefix}/${pattern}$")
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        message(FATAL_ERROR "${relative} includes \"${header}\": ${folder} may include only "
          "from ${allowed}")
      endif()
    endforeach()
  endforeach()
endfunction()

function(ruv_check_layers)
  foreach(rule IN LISTS RUV_INCLUDE_RULES)
    ruv_check_includes("${rule}")
  endforeach()
  foreach(target IN LISTS RUV_UI_FREE_TARGETS)
    ruv_check_ui_free(${target})
  endforeach()
  foreach(folder IN LISTS RUV_UI_FREE_FOLDERS)
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
      continue()
    endif()
    ruv_targets_under(${PROJECT_SOURCE_DIR}/${folder} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(target IN_LIST RUV_UI_FREE_EXCEPTIONS OR type STREQUAL "UTILITY")
        continue()
      endif()
      ruv_check_ui_free(${target})
    endforeach()
  endforeach()
endfunction()
