# Fails when a file of a game folder includes a header of a game folder that is not below it.
# Run as: cmake -DSOURCE_ROOT=<src> -DLAYER_FILE=<build>/GameLayers.cmake -P CheckGameLayers.cmake
# The layer file, written by src/CMakeLists.txt, lists the folders (PUP_GAME_LAYERS) and what
# each may include (PUP_GAME_REACH_<folder>).
cmake_minimum_required(VERSION 3.22)
include(${LAYER_FILE})
set(faults "")
foreach(folder IN LISTS PUP_GAME_LAYERS)
  file(GLOB_RECURSE files ${SOURCE_ROOT}/${folder}/*.h ${SOURCE_ROOT}/${folder}/*.cpp)
  foreach(path IN LISTS files)
    file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" included "${line}")
      if(NOT included IN_LIST PUP_GAME_LAYERS OR included STREQUAL folder)
        continue()  # the engine, the framework, the folder itself
      endif()
      if(NOT included IN_LIST PUP_GAME_REACH_${folder})
        file(RELATIVE_PATH shown ${SOURCE_ROOT} ${path})
        string(STRIP "${line}" line)
        list(APPEND faults "${shown}: ${line}: ${included}/ is not below ${folder}/")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes against the layers:\n${text}")
endif()
message(STATUS "Every game folder includes only the folders below it")
