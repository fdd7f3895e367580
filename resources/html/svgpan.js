/*
 * Panning and zooming of the SVG graphs of the HTML output: drag with the
 * mouse to pan, turn the wheel with the shift key held to zoom, or use the
 * buttons the graph draws. The graph defines viewWidth, viewHeight and
 * sectionId and calls init on load.
 */

var root = document.documentElement;
var state = 'none';
var stateOrigin;
var stateTf = root.createSVGMatrix();
var zoomSteps = 10;
var minZoom = 1;
var maxZoom = 2.5;
var stepFactor = 1;

function viewport()
{
  return document.getElementById('viewport');
}

function setCTM(element, matrix)
{
  var s = 'matrix(' + matrix.a + ',' + matrix.b + ',' + matrix.c + ',' + matrix.d + ',' + matrix.e + ',' + matrix.f + ')';
  element.setAttribute('transform', s);
}

function eventPoint(evt)
{
  var p = root.createSVGPoint();
  p.x = evt.clientX;
  p.y = evt.clientY;
  return p;
}

function windowSize()
{
  var w = 800, h = 600;
  if (window.innerWidth && window.innerHeight) {
    w = window.innerWidth;
    h = window.innerHeight;
  } else if (document.documentElement && document.documentElement.clientWidth) {
    w = document.documentElement.clientWidth;
    h = document.documentElement.clientHeight;
  }
  return { width: w, height: h };
}

function show()
{
  var win = windowSize();
  minZoom = Math.min(Math.min(viewHeight, win.height) / viewHeight, Math.min(viewWidth, win.width) / viewWidth);
  maxZoom = minZoom + 1.5;
  stepFactor = Math.pow(maxZoom / minZoom, 1.0 / zoomSteps);
  var tx = (win.width - viewWidth * minZoom + 8) / (2 * minZoom);
  var ty = viewHeight + (win.height - viewHeight * minZoom) / (2 * minZoom);
  var vp = viewport();
  if (vp) vp.setAttribute('transform', 'scale(' + minZoom + ') rotate(0) translate(' + tx + ' ' + ty + ')');
}

function currentZoom(vp)
{
  return vp.getCTM().a;
}

// Scales the viewport by `factor` about the point p (in screen units), kept
// within the zoom range.
function zoomAbout(p, factor)
{
  var vp = viewport();
  var zoom = currentZoom(vp);
  var target = Math.max(minZoom, Math.min(maxZoom, zoom * factor));
  factor = target / zoom;
  var local = p.matrixTransform(vp.getCTM().inverse());
  var k = root.createSVGMatrix().translate(local.x, local.y).scale(factor).translate(-local.x, -local.y);
  setCTM(vp, vp.getCTM().multiply(k));
  stateTf = stateTf.multiply(k.inverse());
}

function handleMouseWheel(evt)
{
  if (!evt.shiftKey || state == 'pan') return;
  if (evt.preventDefault) evt.preventDefault();
  evt.returnValue = false;
  var delta = evt.wheelDelta ? evt.wheelDelta / 7200 : evt.detail / -180;
  zoomAbout(eventPoint(evt), 1 + delta);
}

function handleMouseDown(evt)
{
  if (evt.preventDefault) evt.preventDefault();
  evt.returnValue = false;
  state = 'pan';
  stateTf = viewport().getCTM().inverse();
  stateOrigin = eventPoint(evt).matrixTransform(stateTf);
  root.style.cursor = 'move';
}

function handleMouseMove(evt)
{
  if (state != 'pan') return;
  if (evt.preventDefault) evt.preventDefault();
  evt.returnValue = false;
  var p = eventPoint(evt).matrixTransform(stateTf);
  setCTM(viewport(), stateTf.inverse().translate(p.x - stateOrigin.x, p.y - stateOrigin.y));
}

function handleMouseUp(evt)
{
  if (evt.preventDefault) evt.preventDefault();
  evt.returnValue = false;
  state = 'none';
  root.style.cursor = 'default';
}

function handlePan(x, y)
{
  var vp = viewport();
  var step = 20 / minZoom;
  setCTM(vp, vp.getCTM().translate(x * step, y * step));
}

function handleZoom(evt, direction)
{
  var win = windowSize();
  var p = root.createSVGPoint();
  p.x = win.width / 2;
  p.y = win.height / 2;
  zoomAbout(p, direction == 'in' ? stepFactor : 1 / stepFactor);
}

function handleReset()
{
  show();
}

function serializeNode(node)
{
  if (window.XMLSerializer) return new XMLSerializer().serializeToString(node);
  return node.xml;
}

function handlePrint(evt)
{
  if (evt && evt.preventDefault) evt.preventDefault();
  var win = windowSize();
  var w;
  try {
    w = window.open('', '_blank', 'width=' + win.width + ',height=' + win.height);
    if (!w) throw 'no window';
  } catch (e) {
    alert('Failed to open popup window needed for printing!\n' + e);
    return;
  }
  w.document.write('<html><body>' + serializeNode(root) + '</body></html>');
  w.document.close();
  w.focus();
  w.print();
  w.close();
}

function init(evt)
{
  if (window.parent && window.parent.registerShow) window.parent.registerShow(sectionId, show);
  else if (window.registerShow) window.registerShow(sectionId, show);
  show();
  root.setAttribute('onmouseup', 'handleMouseUp(evt)');
  root.setAttribute('onmousedown', 'handleMouseDown(evt)');
  root.setAttribute('onmousemove', 'handleMouseMove(evt)');
  if (navigator.userAgent.toLowerCase().indexOf('webkit') >= 0 || window.onmousewheel !== undefined)
    window.addEventListener('mousewheel', handleMouseWheel, false);
  else
    window.addEventListener('DOMMouseScroll', handleMouseWheel, false);
  window.addEventListener('resize', show, false);
}
