# qx_folder(<folder> [CORE_ONLY] [GUI])
# One object library per subsystem folder, collecting the folder's sources.
#  CORE_ONLY  : built with QtCore only (no QtGui, no QtWidgets); in platform/ the
#               files ending in _qt.cpp are left out.
#  GUI        : (platform only) the files ending in _qt.cpp, with Gui/Widgets/PrintSupport.
set(QX_ALL_OBJECTS "")
set(QX_ALL_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)

function(qx_folder folder)
  cmake_parse_arguments(ARG "CORE_ONLY;GUI" "" "" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/app/(reader_)?main\\.cpp$")
  set(name qx_${folder})
  if(folder STREQUAL "platform")
    if(ARG_GUI)
      list(FILTER srcs INCLUDE REGEX "_qt\\.(cpp|h)$")
      set(name qx_platform_qt)
    else()
      list(FILTER srcs EXCLUDE REGEX "_qt\\.(cpp|h)$")
    endif()
  endif()
  if(NOT srcs)
    return()
  endif()
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(ARG_CORE_ONLY)
    target_link_libraries(${name} PUBLIC Qt6::Core)
  else()
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  endif()
  set(QX_ALL_OBJECTS ${QX_ALL_OBJECTS} $<TARGET_OBJECTS:${name}> PARENT_SCOPE)
endfunction()

# qx_core_folders(): the folders built with QtCore only, which the open of a
# tournament file runs through (platform without widgets, model, layout,
# bracket, render); QX_CORE_EXTRA_SOURCES names the few files of other folders
# that they call. The fuzz build makes its library from these.
macro(qx_core_folders)
  qx_folder(platform CORE_ONLY)
  qx_folder(model    CORE_ONLY)
  qx_folder(layout   CORE_ONLY)
  qx_folder(bracket  CORE_ONLY)
  qx_folder(render   CORE_ONLY)
  set(QX_CORE_EXTRA_SOURCES ${CMAKE_SOURCE_DIR}/schedule/ScheduleTable.cpp)
endmacro()
