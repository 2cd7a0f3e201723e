# Links of the engine's service libraries (platform_<folder>) to each other and to outside
# libraries. Keep outside headers private: nothing above the engine includes them.
# Example: if(TARGET platform_web) target_link_libraries(platform_web PRIVATE CURL::libcurl) endif()
if(TARGET platform_web)
  target_link_libraries(platform_web PRIVATE CURL::libcurl)
endif()
if(TARGET platform_image)
  target_link_libraries(platform_image PRIVATE PNG::PNG)
endif()
