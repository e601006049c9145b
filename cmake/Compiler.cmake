set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wsuggest-override -Werror)
# Option structs are filled with designated initialisers, and leave the rest at their defaults.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 raises these falsely inside std::string and std::optional once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

set(PARKORA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(PARKORA_SANITIZE)
    add_compile_options(-fsanitize=${PARKORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PARKORA_SANITIZE})
endif()

# Paths relative to the source folder let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
