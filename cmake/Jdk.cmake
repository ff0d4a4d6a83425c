# The JDK that javac belongs to, so that the compiler, the VM and the JNI headers are of one version.
find_package(Java 17 REQUIRED COMPONENTS Development)
file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
get_filename_component(JAVA_HOME "${javac}/../.." ABSOLUTE)
find_package(JNI REQUIRED COMPONENTS JVM)
