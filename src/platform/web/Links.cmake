target_link_libraries(platform_web PRIVATE CURL::libcurl)
