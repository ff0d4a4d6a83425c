// A picture's silhouette, in one colour.
precision mediump float;
uniform sampler2D u_texture;
uniform vec3 color3B;
varying vec2 v_texCoord;
varying float v_opacity;

void main() {
    gl_FragColor = vec4(color3B, 1.0) * texture2D(u_texture, v_texCoord).a * v_opacity;
}
