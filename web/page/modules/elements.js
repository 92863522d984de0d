// The window's elements the page's jobs share, and the page's times (for
// the tests and benchmarks).

export const $ = (id) => document.getElementById(id);
export const form = $('Form1'), canvas = $('Image1'), slider = $('ScrollBar1'), edit = $('Edit1');
// ScrollBar1 is the range input; its picture, the drawn scroll bar, takes
// the pointer.
export const bar = $('ScrollBar1Picture'), thumb = bar.querySelector('.thumb');
// Every picture reaches the canvas as the module's pixels, put from the CPU:
// a canvas kept in main memory suits that. WebKitGTK's GPU canvas also
// crashes its web process now and then under a quick run of putImageData.
export const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
export const times = (window.gwTimes = {});
