# Build conventions shared by every folder: one static library per folder,
# one test executable per tested folder, strict warnings, reproducible floats.

set(RUV_WARNINGS -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
    -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)

# No fused multiply-add and no fast-math, so that results agree across
# compilers and optimisation levels.
add_compile_options(-ffp-contract=off -fno-fast-math)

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
