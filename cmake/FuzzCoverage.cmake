# libFuzzer's coverage for every library defined in DIR. Files with coroutine bodies are left
# out: clang 14 cannot emit coverage for them together with AddressSanitizer ("Cannot represent a
# difference across sections"). The flag is set on the whole library, so that its precompiled
# headers are built with the flags of its files; the files left out switch it off again and
# compile without the precompiled headers.
function(pup_fuzz_coverage dir)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(NOT IS_ABSOLUTE ${source})
        set(source ${dir}/${source})
      endif()
      file(STRINGS ${source} coroutine REGEX "co_await|co_return|co_yield" LIMIT_COUNT 1)
      if(coroutine)
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
                     -fno-sanitize=fuzzer-no-link)
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
