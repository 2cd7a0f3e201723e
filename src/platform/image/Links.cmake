target_link_libraries(platform_image PRIVATE PNG::PNG)
