# Precompiled standard, glm and GoogleTest headers: most of our files include them, and parsing
# them once per target instead of once per file halves the build. The fuzz build instruments
# whole libraries, so their files still share the precompiled flags (see FuzzCoverage.cmake).
option(PUP_PCH "Precompile common headers" ON)

function(pup_pch target)
  if(NOT PUP_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <variant> <vector>
    "${PUP_SOURCE_ROOT}/platform/Math.h")
endfunction()

function(pup_test_pch target)
  if(NOT PUP_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <gtest/gtest.h>
    "${PUP_SOURCE_ROOT}/platform/Math.h")
endfunction()
