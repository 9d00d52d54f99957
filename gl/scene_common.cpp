#include "scene_common.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cstddef>

void BeginSceneFrame()
{
    glClearColor(1, 1, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
}

void LookAtScene() { gluLookAt(0, 80, 0, 0, 0, 20, 0, 0, -1); }

void SetSceneLighting(float lightX, float lightY, float lightZ)
{
    const GLfloat materialColour[] = {0.4f, 0.2f, 0.8f, 1.0f};
    const GLfloat white[] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, materialColour);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    glMaterialf(GL_FRONT, GL_SHININESS, 128);

    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    const GLfloat position[] = {lightX, lightY, lightZ, 1};
    const GLfloat diffuse[] = {1, 1, 0, 1};
    const GLfloat specular[] = {0.8f, 0.8f, 0.8f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glEnable(GL_LIGHT0);
}

void DrawLines(float width, std::initializer_list<float> xyzPairs)
{
    glLineWidth(width);
    glBegin(GL_LINES);
    const float* v = xyzPairs.begin();
    for (std::size_t i = 0; i + 2 < xyzPairs.size(); i += 3)
        glVertex3f(v[i], v[i + 1], v[i + 2]);
    glEnd();
}

void DrawRestLine(float x0, float x1, float z)
{
    glLineStipple(2, 0x00FF);
    glEnable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    glVertex3f(x0, 0, z);
    glVertex3f(x1, 0, z);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}

void DrawMarkPoint(float x, float z)
{
    glPointSize(4);
    glColor3d(0, 0, 0);
    glBegin(GL_POINTS);
    glVertex3f(x, 0, z);
    glEnd();
}

void DrawForceArrow(double reach, double f)
{
    glColor3d(0, 255, 0);
    glLineWidth(2);
    glBegin(GL_LINES);
    glVertex3d(0, 0, 0);
    glVertex3d(-reach, 0, 0);
    glVertex3d(-reach, 0, 0);
    glVertex3d(-reach, 0, f);
    glVertex3d(-reach, 0, f);
    glVertex3d(-reach - 0.7, 0, f / 2);
    glVertex3d(-reach, 0, f);
    glVertex3d(-reach + 0.7, 0, f / 2);
    glEnd();
}
