# How everything here is compiled and linked.

set(VDWBAI_SANITIZERS "" CACHE STRING "The value of -fsanitize for a native build")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(VDWBAI_CODEGEN_DIR ${PROJECT_BINARY_DIR}/objects/codegen/vdwbai_nr_utf8)

# A status names its source file, relative to the repository.
add_compile_options(-fno-exceptions -fno-rtti -fno-ident -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(WIN32)
    add_compile_definitions(WIN32_LEAN_AND_MEAN NOGDI)
    # Keeps the compiler's run-time DLLs out of the imports.
    add_link_options(-static)
elseif(VDWBAI_SANITIZERS)
    add_compile_options(-fsanitize=${VDWBAI_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VDWBAI_SANITIZERS})
endif()

add_library(warnings INTERFACE)
target_compile_options(warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wmissing-declarations -Werror)
