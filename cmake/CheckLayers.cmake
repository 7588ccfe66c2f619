# Run as a script (cmake -P) by the build: the folders below the main window
# (FOLDERS, a comma list of folders under ROOT) must not include a header of app/, which sits on top
# of them all. Writes STAMP when they do not; otherwise stops the build and
# names each include.
set(found "")
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(f ${files})
    file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]app/")
    if(hits)
      file(RELATIVE_PATH rel ${ROOT} ${f})
      foreach(h ${hits})
        string(APPEND found "\n  ${rel}: ${h}")
      endforeach()
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Only app/ may include headers of app/ (the main window sits above every other folder):${found}")
endif()
file(WRITE ${STAMP} "")
