# What ships beside the program: the workbook templates of the Excel windows
# (excel/templates: Judge.xls, VSList.xls, リーグ戦.xls, where the settings'
# default template paths look, the program's folder) and the user guide
# (docs/guide, opened by ヘルプ > 使用方法 as <program folder>/guide/index.html).
# The build copies them into the build folder beside the program, the
# install puts them beside the installed program (bin).

file(GLOB QX_TEMPLATES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/excel/templates/*.xls)
foreach(f ${QX_TEMPLATES})
  get_filename_component(name ${f} NAME)
  configure_file(${f} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
endforeach()
file(GLOB_RECURSE QX_GUIDE CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/docs/guide
     ${CMAKE_SOURCE_DIR}/docs/guide/*.html ${CMAKE_SOURCE_DIR}/docs/guide/*.css
     ${CMAKE_SOURCE_DIR}/docs/guide/*.png ${CMAKE_SOURCE_DIR}/docs/guide/*.jpg)
foreach(f ${QX_GUIDE})
  configure_file(${CMAKE_SOURCE_DIR}/docs/guide/${f} ${CMAKE_BINARY_DIR}/guide/${f} COPYONLY)
endforeach()

install(FILES ${QX_TEMPLATES} DESTINATION bin)
install(DIRECTORY docs/guide/ DESTINATION bin/guide
        FILES_MATCHING PATTERN "*.html" PATTERN "*.css" PATTERN "*.png" PATTERN "*.jpg")

# The tests find what the build placed here.
foreach(t test_excel test_app)
  if(TARGET ${t})
    target_compile_definitions(${t} PRIVATE QX_PROGRAM_BUILD_DIR="${CMAKE_BINARY_DIR}")
  endif()
endforeach()

# The program that makes the guide's pictures (scripts/guide_pictures.sh).
add_executable(guide_pictures EXCLUDE_FROM_ALL scripts/guide_pictures/main.cpp)
target_link_libraries(guide_pictures PRIVATE qx_all)
