attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_view;
varying vec2 v_texCoord;
varying float v_opacity;

void main() {
    gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_opacity = a_color.a;
}
