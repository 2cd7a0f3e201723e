# The browser accepts the same addresses as web requests.
target_link_libraries(platform_device PRIVATE platform_web)
