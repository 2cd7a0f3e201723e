#glTF 2.0 files are parsed by tinygltf(which sits on nlohmann JSON); pictures inside them are
#decoded by the engine's own image module.
find_package(TinyGLTF REQUIRED)
    target_link_libraries(platform_model PUBLIC platform_image platform_animation platform_render
                              PRIVATE TinyGLTF::TinyGLTF nlohmann_json::nlohmann_json)
