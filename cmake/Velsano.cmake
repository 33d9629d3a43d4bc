# Libraries of the source folders. Each feature folder gives a widget-free logic library and a
# window library (`<name>_ui`); see velsano_feature below.
set(VELSANO_WARNINGS -Wall -Wextra)
# Each library's sources compile as a few combined units (batches of 8): the Qt headers are parsed
# once a batch instead of once a file, which halves the build's processor time. A name defined in
# one file's anonymous namespace must therefore not be defined again in another file of the same
# library. -DVELSANO_UNITY=OFF compiles file by file; the target check_includes checks, at a
# fraction of that build's cost, that every file still compiles on its own.
option(VELSANO_UNITY "Compile each library's sources in a few combined units" ON)

# One library from a list of files: a static library when it has a .cpp, else an interface.
function(velsano_library_files name files)
  set(_cpp ${files})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(${name} STATIC ${files})
    list(LENGTH _cpp _n)
    if(_n GREATER 1)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ${VELSANO_UNITY})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${VELSANO_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARGN})
    # For check_includes (cmake/check_includes): window libraries are those linking Qt Widgets.
    if("Qt6::Widgets" IN_LIST ARGN)
      set(_group UI)
    else()
      set(_group LOGIC)
    endif()
    set_property(GLOBAL APPEND PROPERTY VELSANO_CHECK_${_group}_SOURCES ${_cpp})
    set_property(GLOBAL APPEND PROPERTY VELSANO_CHECK_${_group}_TARGETS ${name})
  else()
    add_library(${name} INTERFACE ${files})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# One library per source folder: every .cpp/.h found in the folder belongs to it.
function(velsano_library name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  velsano_library_files(${name} "${_src}" ${ARGN})
endfunction()

# A feature folder as two libraries:
#   <name>     the logic: no widget in it; links Qt Gui/Sql/PrintSupport but never Qt Widgets, so
#              a window header included there does not compile (checked by velsano_widget_free);
#   <name>_ui  the windows: files named Form*/frm* (not Formularz*, the drawing of a form) and
#              those listed after WINDOWS (base names, without extension), minus those listed
#              after LOGIC (a Form* name that is no window).
#   velsano_feature(velsano_sets sets
#     WINDOWS DrukujZestawy StronaUstawienWydruku
#     LOGIC_LIBS velsano_data ...  UI_LIBS platform_ui ...)
function(velsano_feature name dir)
  cmake_parse_arguments(A "" "" "WINDOWS;LOGIC;LOGIC_LIBS;UI_LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  set(_ui "")
  set(_logic "")
  foreach(f IN LISTS _src)
    get_filename_component(_base ${f} NAME_WE)
    if(_base IN_LIST A_LOGIC)
      list(APPEND _logic ${f})
    elseif((_base MATCHES "^(Form|frm)" AND NOT _base MATCHES "^Formularz") OR _base IN_LIST A_WINDOWS)
      list(APPEND _ui ${f})
    else()
      list(APPEND _logic ${f})
    endif()
  endforeach()
  velsano_library_files(${name} "${_logic}" ${A_LOGIC_LIBS})
  velsano_widget_free(${name})
  if(_ui)
    velsano_library_files(${name}_ui "${_ui}" ${name} ${A_UI_LIBS} Qt6::Widgets)
  endif()
endfunction()

# Fails the configuration when a logic library reaches Qt Widgets through what it links.
function(velsano_widget_free target)
  set(_todo ${target})
  set(_seen "")
  while(_todo)
    list(POP_FRONT _todo _t)
    if(_t IN_LIST _seen OR NOT TARGET ${_t})
      continue()
    endif()
    list(APPEND _seen ${_t})
    if(_t STREQUAL "Qt6::Widgets" OR _t STREQUAL "Qt::Widgets")
      message(FATAL_ERROR "${target} is logic and must not link Qt Widgets; it reaches it through what it links (${_seen})")
    endif()
    get_target_property(_libs ${_t} INTERFACE_LINK_LIBRARIES)
    if(_libs)
      list(APPEND _todo ${_libs})
    endif()
  endwhile()
endfunction()

include(GoogleTest)

# One GoogleTest executable per test folder, registered with CTest. The cases matching the
# SIDE_BY_SIDE GoogleTest filter (the long printing tables) are CTest tests of their own
# ("<executable>.<Suite>.<Case>", listed when ctest starts), so they run side by side; the rest of
# the folder's cases run together as one test "<executable>", since a process of its own for each
# short case costs more than the case (measured: the whole command got slower). Every case runs in
# its own fresh temporary home either way.
#   velsano_test(test_printing printing SIDE_BY_SIDE "FormularzLudzki/*:Okladka*" velsano_printing_ui)
function(velsano_test name dir)
  cmake_parse_arguments(A "" "SIDE_BY_SIDE" "" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(NOT _cpp)
    return()
  endif()
  add_executable(${name} ${_src})
  target_compile_options(${name} PRIVATE ${VELSANO_WARNINGS})
  target_link_libraries(${name} PRIVATE testsupport ${A_UNPARSED_ARGUMENTS})
  target_compile_definitions(${name} PRIVATE
    VELSANO_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VELSANO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set(_rest "")
  if(A_SIDE_BY_SIDE)
    gtest_discover_tests(${name}
      TEST_FILTER "${A_SIDE_BY_SIDE}"
      TEST_PREFIX "${name}."
      DISCOVERY_MODE PRE_TEST
      NO_PRETTY_VALUES
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
    set(_rest "--gtest_filter=-${A_SIDE_BY_SIDE}")
  endif()
  add_test(NAME ${name} COMMAND ${name} ${_rest})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT 600)
endfunction()
