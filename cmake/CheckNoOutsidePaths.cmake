# Fails when a source, script or document of the repository names a place outside it that a clone
# does not have: a folder of the machine it was written on, or one beside the clone. Run with
# -DSOURCE_ROOT=<repository root>.
set(patterns "/work/" "\\.\\./shared/")
set(folders src tests bench fuzz scripts art cmake deps docs .ci)
set(files "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found LIST_DIRECTORIES false ${SOURCE_ROOT}/${folder}/*.cpp ${SOURCE_ROOT}/${folder}/*.h
       ${SOURCE_ROOT}/${folder}/*.py ${SOURCE_ROOT}/${folder}/*.sh ${SOURCE_ROOT}/${folder}/*.md
       ${SOURCE_ROOT}/${folder}/*.txt ${SOURCE_ROOT}/${folder}/*.cmake ${SOURCE_ROOT}/${folder}/run
       ${SOURCE_ROOT}/${folder}/*.script)
  list(APPEND files ${found})
endforeach()
file(GLOB top ${SOURCE_ROOT}/*.md ${SOURCE_ROOT}/CMakeLists.txt)
list(APPEND files ${top})
list(FILTER files EXCLUDE REGEX "/seeds_[^/]*/")
list(FILTER files EXCLUDE REGEX "CheckNoOutsidePaths\\.cmake$")
set(bad "")
foreach(f IN LISTS files)
  file(STRINGS ${f} lines)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    foreach(p IN LISTS patterns)
      if(line MATCHES "${p}")
        file(RELATIVE_PATH rel ${SOURCE_ROOT} ${f})
        string(APPEND bad "  ${rel}:${n}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "These lines name a path outside the repository:\n${bad}")
endif()
